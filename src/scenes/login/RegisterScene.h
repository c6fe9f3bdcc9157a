#pragma once

#include "scenes/login/SmsCodePopup.h"

/// Registers a phone account, or binds a phone number to the account that is logged in. Number and password are stored
/// only when the server has accepted them.
class CRegisterScene : public SmsCodePopup {
public:
    enum class Mode { Register = 0, Bind = 1 };

    static CRegisterScene* create(Mode mode) { return createPopup<CRegisterScene>(mode); }
    /// Shows the popup in place of its opener, which must have removed itself first: the two share a pack.
    static void open(Mode mode) { showInPlace(create(mode)); }

    virtual bool init(Mode mode);

private:
    using SmsCodePopup::init;

    bool submit(const login::SmsForm& form) override;

    Mode m_mode = Mode::Register;
};
