#pragma once

#include "ui/widgets/PopuLayer.h"

/// Resets the password of a phone account.
class CForgetPassWordScene : public CPopuLayer {
public:
    /// The server has sent a code; another may be asked for after that many seconds.
    void AfterSendCode(int seconds);
};

/// The open popup, or null.
extern CForgetPassWordScene* g_forgetPasswdScene;
