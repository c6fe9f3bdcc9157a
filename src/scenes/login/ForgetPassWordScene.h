#pragma once

#include "scenes/login/SmsCodePopup.h"

/// Resets the password of a phone account.
class CForgetPassWordScene : public SmsCodePopup {
public:
    static CForgetPassWordScene* create() { return createPopup<CForgetPassWordScene>(); }

    bool init() override;

private:
    bool submit(const login::SmsForm& form) override;
};
