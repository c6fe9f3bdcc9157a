#pragma once

#include "scenes/login/SmsCodePopup.h"

#include <utility>

/// Registers a phone account, or binds a phone number to the account that is logged in.
class CRegisterScene : public SmsCodePopup {
public:
    enum class Mode { Register = 0, Bind = 1 };

    static CRegisterScene* create(Mode mode) { return createPopup<CRegisterScene>(mode); }
    /// Shows the popup in place of its opener, which must have removed itself first: the two share a pack.
    static void open(Mode mode) { showInPlace(create(mode)); }

    ~CRegisterScene() override;

    virtual bool init(Mode mode);

    /// Whether a binding whose answer went down with the link waits for the next login to tell whether it was done;
    /// it waits no more once asked.
    bool takeUnconfirmedBinding() { return std::exchange(m_bindingUnconfirmed, false); }

private:
    using SmsCodePopup::init;

    void submit(const login::SmsForm& form) override;
    void answerLost() override;

    Mode m_mode = Mode::Register;
    bool m_bindingUnconfirmed = false;
};

/// The open popup, or null.
extern CRegisterScene* g_registScene;
