#pragma once

#include "scenes/login/SmsCodePopup.h"

/// Resets the password of a phone account. Its number and new password are stored together, once the hall has taken
/// them: by the answer, or by the login with them that follows an answer lost.
class CForgetPassWordScene : public SmsCodePopup {
public:
    static CForgetPassWordScene* create() { return createPopup<CForgetPassWordScene>(); }

    bool init() override;

private:
    bool submit(const login::SmsForm& form) override;
};
