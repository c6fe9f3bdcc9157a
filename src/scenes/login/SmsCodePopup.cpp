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
constexpr const char* kLinkWatch = "LogInOnceLinked";

} // namespace

Label* SmsCodePopup::addForm(const LayoutFile& layout, Node* centre)
{
    for (const char* name : {"AccountBg", "CodeBg", "PassWordBg"})
        layout.image(name, centre);
    for (const char* name : {"AccountLabel", "AuthCodeLabel", "PassWordLabel"})
        layout.label(name, centre);
    addField(layout, "AccountField", InputMode::PhoneNumber, m_form.phone);
    addField(layout, "AuthCodeField", InputMode::Numeric, m_form.code);
    addPasswordField(layout, "PassWordField", m_form.password, false);

    m_getCode = layout.button("GetCode", onTap([this] { OnGetCode(); }, kFormButton), centre);
    return layout.label("EnsureString", layout.button("Ensure", onTap([this] { OnConfirm(); }, kFormButton), centre));
}

void SmsCodePopup::OnGetCode()
{
    if (m_form.phone.empty()) {
        CZelcoMain::instance()->AddTopTipMsg(login::tip::kNoPhone, kRefusalSeconds);
        return;
    }
    if (!m_codeAsked.take())
        return;
    CNetSystem::instance()->RequireSendCode(m_form.phone);
    m_getCode->setEnabled(false);
}

void SmsCodePopup::AfterSendCode(int seconds)
{
    m_codeAsked.release();
    if (!m_getCode)
        return;
    m_countdown = std::max(seconds, 0);
    m_getCode->setEnabled(false);
    showCountdown();
    schedule(
        kCountdownTimer, 1, [this] { NextSendTimer(); }, 1);
}

void SmsCodePopup::NextSendTimer()
{
    if (--m_countdown > 0) {
        showCountdown();
        return;
    }
    showGetCode();
}

void SmsCodePopup::AfterCodeRefused()
{
    m_codeAsked.release();
    showGetCode();
}

void SmsCodePopup::showGetCode()
{
    unschedule(kCountdownTimer);
    if (!m_getCode)
        return;
    m_getCode->setEnabled(true);
    m_getCode->setTitle("获取验证码");
}

void SmsCodePopup::showCountdown()
{
    m_getCode->setTitle(fmt::format("重新发送{}", m_countdown));
}

void SmsCodePopup::OnConfirm()
{
    CZelcoMain& controller = *CZelcoMain::instance();
    if (const std::string_view refusal = login::refusalOf(m_form); !refusal.empty()) {
        controller.AddTopTipMsg(std::string(refusal), kRefusalSeconds);
        return;
    }
    const HallStatus status = controller.GetHallLoginStatus();
    if (status != HallStatus::Connected && status != HallStatus::LoggedIn) {
        controller.AddTopTipMsg(login::tip::kNoLink);
        return;
    }
    if (!m_submitted.take())
        return;
    controller.SetChangeAccount(m_form.phone);
    controller.SetChangePasswd(m_form.password);
    submit(m_form);
}

void SmsCodePopup::logInOnceLinked()
{
    schedule(kLinkWatch, 0, [this] {
        CZelcoMain& controller = *CZelcoMain::instance();
        if (controller.GetHallLoginStatus() != HallStatus::Connected)
            return;
        unschedule(kLinkWatch);
        controller.storeChangedAccount();
        controller.forgetLastLogin();
        controller.LoginGameByType(LoginType::Phone);
        controller.LoadSumHallScene();
    });
}
