#pragma once

#include "scenes/login/PhonePopup.h"

/// Logs in with a phone number and its password, and leads to the registration and to the password reset.
class CPhoneLogin : public PhonePopup {
public:
    static CPhoneLogin* create() { return createPopup<CPhoneLogin>(); }

    bool init() override;

private:
    void addLinks(const LayoutFile& layout, engine::Node* centre);
    void UpdateCheckBoxRememberPasswd(bool remember);
    void OnRememberPassword();
    void OnLogin();
    void OnRegister();
    void OnForgetScene();

    std::string m_account;
    std::string m_password;
    /// Whether the password shows in its field the next time. It is stored either way, for the login at the next start.
    bool m_remembers = false;
    engine::Node* m_checkMark = nullptr;
};
