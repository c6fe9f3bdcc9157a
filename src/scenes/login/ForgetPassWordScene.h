#pragma once

#include "scenes/login/SmsCodePopup.h"

/// Resets the password of a phone account. Its number is the stored one from the moment the form goes, and its new
/// password from the answer that takes it.
class CForgetPassWordScene : public SmsCodePopup {
public:
    static CForgetPassWordScene* create() { return createPopup<CForgetPassWordScene>(); }

    bool init() override;

private:
    bool submit(const login::SmsForm& form) override;
};
