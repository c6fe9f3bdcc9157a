#pragma once

#include "protocol/Commands.h"
#include "protocol/News.h"
#include "scenes/login/LoginRules.h"
#include "scenes/login/PhonePopup.h"

namespace engine {
class Button;
class Label;
} // namespace engine

/// A form that gives a phone number a password, once the player has proved with a code by SMS that the phone is his.
/// The password is stored only when the server has accepted it. What has been asked and not yet answered is
/// the session's: a form opened again meanwhile shows it waiting, and sends nothing until the answer or a change of
/// link. The wait before another code is kept by the form that is open when the code comes, whichever asked for it.
class SmsCodePopup : public PhonePopup {
protected:
    /// Builds the fields and buttons, and gives the label of the button that confirms, which sends `request`.
    engine::Label* addForm(const LayoutFile& layout, engine::Node* centre, protocol::Command request);
    /// Sends a form that has passed all checks, and says whether it went.
    virtual bool submit(const login::SmsForm& form) = 0;

private:
    void OnGetCode();
    void OnConfirm();
    /// The server has sent a code: no other may be asked for until the seconds have passed. Negative: none was sent.
    void AfterSendCode(int seconds);
    void NextSendTimer();
    /// Draws both buttons from what is out and from the countdown.
    void showButtons();

    login::SmsForm m_form;
    protocol::Command m_request = protocol::Command::RegisterPhone;
    engine::Button* m_getCode = nullptr;
    engine::Button* m_confirm = nullptr;
    /// Seconds until another code may be asked for; negative when no wait runs.
    int m_countdown = -1;
    protocol::NewsListener m_news;
};
