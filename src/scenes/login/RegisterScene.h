#pragma once

#include "ui/widgets/PopuLayer.h"

/// Registers a phone account, or binds a phone number to the account that is logged in.
class CRegisterScene : public CPopuLayer {
public:
    /// The server has sent a code; another may be asked for after that many seconds.
    void AfterSendCode(int seconds);
};

/// The open popup, or null.
extern CRegisterScene* g_registScene;
