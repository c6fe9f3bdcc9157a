#pragma once

#include "scenes/login/SmsCodePopup.h"

/// Resets the password of a phone account.
class CForgetPassWordScene : public SmsCodePopup {
public:
    static CForgetPassWordScene* create() { return createPopup<CForgetPassWordScene>(); }

    ~CForgetPassWordScene() override;

    bool init() override;

private:
    void submit(const login::SmsForm& form) override;
    void answerLost() override { logInOnceLinked(); }
};

/// The open popup, or null.
extern CForgetPassWordScene* g_forgetPasswdScene;
