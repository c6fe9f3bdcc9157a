#pragma once

#include "protocol/RequestLatch.h"
#include "scenes/login/LoginRules.h"
#include "scenes/login/PhonePopup.h"

namespace engine {
class Button;
class Label;
} // namespace engine

/// A form that gives a phone number a password, once the player has proved with a code by SMS that the phone is his.
/// Number and password are stored only when the server has accepted them.
class SmsCodePopup : public PhonePopup {
public:
    /// The server has sent a code; another may be asked for after that many seconds.
    void AfterSendCode(int seconds);
    /// The server has sent no code: one may be asked for again.
    void AfterCodeRefused();
    /// The server has answered the form, either way.
    void AfterAnswer() { m_submitted.release(); }

protected:
    /// Builds the fields and buttons, and gives the label of the button that confirms.
    engine::Label* addForm(const LayoutFile& layout, engine::Node* centre);
    /// Sends a form that has passed all checks.
    virtual void submit(const login::SmsForm& form) = 0;
    /// The answer to the form went down with the link: the server may have taken the form, and will not say so.
    virtual void answerLost() = 0;
    /// Logs in with the form's number and password as soon as the link is back, as the good answer would have led
    /// to: the login tells whether the server took the form.
    void logInOnceLinked();

private:
    void OnGetCode();
    void NextSendTimer();
    void showCountdown();
    /// The button that asks for a code, ready for a press.
    void showGetCode();
    void OnConfirm();

    login::SmsForm m_form;
    engine::Button* m_getCode = nullptr;
    int m_countdown = 0;
    /// Each code cancels the one before it, so a second press before the answer would spoil the code being typed.
    protocol::RequestLatch m_codeAsked{protocol::Link::Hall, [this] { showGetCode(); }};
    /// A second form would be refused, as its code has been used by the first.
    protocol::RequestLatch m_submitted{protocol::Link::Hall, [this] { answerLost(); }};
};
