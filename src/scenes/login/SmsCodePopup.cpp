#include "scenes/login/SmsCodePopup.h"

#include "app/ZelcoMain.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kRefusalSeconds = 1.5f;
constexpr PressFeedback kFormButton{.scale = 1.05f, .shade = 235};
constexpr const char* kCountdownTimer = "NextGameStart";

} // namespace

Label* SmsCodePopup::addForm(const LayoutFile& layout, Node* centre, protocol::Command request)
{
    m_request = request;
    for (const char* name : {"AccountBg", "CodeBg", "PassWordBg"})
        layout.image(name, centre);
    for (const char* name : {"AccountLabel", "AuthCodeLabel", "PassWordLabel"})
        layout.label(name, centre);
    addField(layout, "AccountField", InputMode::PhoneNumber, m_form.phone);
    addField(layout, "AuthCodeField", InputMode::Numeric, m_form.code);
    addPasswordField(layout, "PassWordField", m_form.password, false);

    m_getCode = layout.button("GetCode", onTap([this] { OnGetCode(); }, kFormButton), centre);
    m_confirm = layout.button("Ensure", onTap([this] { OnConfirm(); }, kFormButton), centre);
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::SmsCode)
            AfterSendCode(CNetSystem::instance()->codeWaitSeconds());
        else if (news == protocol::News::PhoneForm || news == protocol::News::RequestsLetGo)
            showButtons();
    });
    showButtons();
    return layout.label("EnsureString", m_confirm);
}

void SmsCodePopup::showButtons()
{
    const CNetSystem& net = *CNetSystem::instance();
    if (m_confirm)
        m_confirm->setEnabled(!net.isAsked(m_request));
    if (!m_getCode)
        return;
    m_getCode->setEnabled(!net.isAsked(protocol::Command::SendCode) && m_countdown < 0);
    m_getCode->setTitle(m_countdown >= 0 ? fmt::format("重新发送{}", m_countdown) : "获取验证码");
}

void SmsCodePopup::OnGetCode()
{
    if (m_form.phone.empty()) {
        CZelcoMain::instance()->AddTopTipMsg(login::tip::kNoPhone, kRefusalSeconds);
        return;
    }
    if (CNetSystem::instance()->RequireSendCode(m_form.phone))
        showButtons();
}

// The form that is open when the answer comes waits, whichever asked.
void SmsCodePopup::AfterSendCode(int seconds)
{
    m_countdown = seconds;
    if (m_countdown >= 0)
        schedule(
            kCountdownTimer, 1, [this] { NextSendTimer(); }, 1);
    else
        unschedule(kCountdownTimer);
    showButtons();
}

void SmsCodePopup::NextSendTimer()
{
    if (--m_countdown < 1) {
        m_countdown = -1;
        unschedule(kCountdownTimer);
    }
    showButtons();
}

void SmsCodePopup::OnConfirm()
{
    CZelcoMain& controller = *CZelcoMain::instance();
    if (const std::string_view refusal = login::refusalOf(m_form); !refusal.empty()) {
        controller.AddTopTipMsg(std::string(refusal), kRefusalSeconds);
        return;
    }
    if (!submit(m_form))
        return;
    // Stored for good only by the answer, or by the login that follows an answer lost with the link.
    controller.SetChangeAccount(m_form.phone);
    controller.SetChangePasswd(m_form.password);
    showButtons();
}
