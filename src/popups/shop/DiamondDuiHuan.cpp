#include "popups/shop/DiamondDuiHuan.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "popups/shop/PayRules.h"
#include "protocol/NetSystem.h"
#include "protocol/Screens.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "ChangeDiamondBoard.json";
constexpr int kLongestInput = 80;
constexpr Rgb kQuietTitle{112, 122, 155};
constexpr PressFeedback kSubmitPress{.size = Size{258, 104}};

struct TabNames {
    const char* button;
    const char* titleKey;
    const char* content;
};

enum TabIndex { kBindTab, kExchangeTab, kContactsTab };

constexpr TabNames kTabs[] = {
    {"BindAliPayBtn", "str_duihuan_diamond_left_bindtitle", "BindAliPayNode"},
    {"GetMoneyAliPayBtn", "str_duihuan_diamond_left_duihuantitle", "AliPayDuiHuanNode"},
    {"GetMoneyOtherBtn", "str_duihuan_diamond_left_othertitle", "OtherDuiHuanNode"},
};

void setTabLook(Button* tab, const char* picture, Rgb titleColor)
{
    setButtonFrame(tab, picture);
    tab->getTitleLabel()->setColor(titleColor);
}

EditBox* addInput(const std::string& name, std::string_view placeholderKey, Node* parent)
{
    EditBox* const input = LayoutFile(kLayout).editBox(name, parent);
    input->setPlaceholder(LocalizedIt(placeholderKey));
    input->setFontColor(kWhite);
    input->setMaxLength(kLongestInput);
    return input;
}

} // namespace

void CDiamondDuiHuan::open()
{
    openPopup(create(), popupZ::kNormal, Entrance::Growing);
}

bool CDiamondDuiHuan::init()
{
    setName(popupName::kDiamondExchange);
    usePack("SubPack/subView");
    const LayoutFile layout(kLayout);
    Node* const centre = layout.node("CentorNode", this);
    layout.image("DiamondBG", centre);
    layout.image("TitleSplitLine", centre);
    layout.caption("ChangeDiamondTitle", "str_duihuan_diamond_title", centre);
    layout.button("CloseBtn", onTap([this] { close(); }, press::kCloseCross), centre);

    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        const auto onTouch = [this, i](Widget*, TouchEvent event) { LeftBtnCallBack(m_tabs[i], event); };
        m_tabs[i] = {.button = layout.button(kTabs[i].button, kTabs[i].titleKey, onTouch, centre),
                     .content = layout.node(kTabs[i].content, centre)};
    }
    buildBindTab(m_tabs[kBindTab].content);
    buildExchangeTab(m_tabs[kExchangeTab].content);
    buildContactsTab(m_tabs[kContactsTab].content);

    ShowHallData();
    UpdateDiamondCount();
    showExchanging();
    OnLeftBtnSelect(m_tabs[kExchangeTab]);
    m_news.listen([this](protocol::News news) { onNews(news); });
    return true;
}

void CDiamondDuiHuan::cleanup()
{
    m_news.stop();
    CPopuLayer::cleanup();
}

void CDiamondDuiHuan::onNews(protocol::News news)
{
    using protocol::News;
    switch (news) {
    case News::PayoutAccount: ShowHallData(); break;
    case News::Balances: UpdateDiamondCount(); break;
    case News::RequestsLetGo:
        ShowHallData();
        showExchanging();
        break;
    case News::Exchange:
        showExchanging();
        // The server has no account to pay to: the tab where one is linked says what to do.
        if (const auto& bound = CZelcoMain::instance()->m_payoutAccount; bound && bound->account.empty())
            OnLeftBtnSelect(m_tabs[kBindTab]);
        break;
    default: break;
    }
}

void CDiamondDuiHuan::buildBindTab(Node* content)
{
    const LayoutFile layout(kLayout);
    layout.image("BindInputAliPayAccountBG", content);
    layout.caption("BindAliPayAccountDesc", "str_duihuan_diamond_c1_bind_account_desc", content);
    m_account = {addInput("BindAliAccountEdit", "str_duihuan_diamond_c1_bind_account_input", content),
                 layout.label("BindAliAccountText", content)};

    layout.image("BindInputAliPayNameBG", content);
    layout.caption("BindAliPayNameDesc", "str_duihuan_diamond_c1_bind_name_desc", content);
    m_name = {addInput("BindAliNameEdit", "str_duihuan_diamond_c1_bind_name_input", content),
              layout.label("BindAliNameText", content)};

    layout.caption("BindAliPayTip", "str_duihuan_diamond_c1_bind_tip", content);
    m_bindButton = layout.button("BindSubAliPayBtn", "str_duihuan_diamond_c1_bind_btn_title",
                                 onTap([this] { BindAliPayBtnCallBack(); }, kSubmitPress), content);
}

void CDiamondDuiHuan::buildExchangeTab(Node* content)
{
    const LayoutFile layout(kLayout);
    layout.image("DuiHuanDiamondABG", content);
    layout.caption("DuiHuanDiamondDesc", "str_duihuan_diamond_c2_change_diamond_desc", content);
    layout.sprite("DuiHuanDiamondLogo", content);
    m_balance = layout.label("DuiHuanDiamondText", content);

    m_payoutBox = layout.image("DuiHuanAliPayBG", content);
    layout.caption("DuiHuanAliPayDesc", "str_duihuan_diamond_c2_change_aliname_desc", content);
    m_payoutTarget = layout.label("DuiHuanAliPayText", content);

    layout.image("DuiHuanInputDiamondNumBG", content);
    layout.caption("DuiHuanInputDesc", "str_duihuan_diamond_c2_change_count_desc", content);
    // It keeps every character typed: the amount is read up to the first one that is no digit, and a box that left
    // some out would join the digits on either side into a number that the player never asked for.
    m_amount = addInput("DuiHuanInputDiamondEdit", "str_duihuan_diamond_c2_change_count_input", content);

    layout.caption("DuiHuanAliPayTip", "str_duihuan_diamond_c2_change_tip", content);
    m_exchangeButton = layout.button("DuiHuanAliPayBtn", "str_duihuan_diamond_c2_change_btn_title",
                                     onTap([this] { DuiHuanAliPayBtnCallBack(); }, kSubmitPress), content);
}

void CDiamondDuiHuan::buildContactsTab(Node* content)
{
    const LayoutFile layout(kLayout);
    layout.sprite("OtherContactsBG", content);
    layout.caption("OtherWeChatDesc", "str_duihuan_diamond_c3_other_wechat_desc", content);
    m_contacts[0] = layout.label("OtherWeChatText", content);
    layout.caption("OtherLineAccountDesc", "str_duihuan_diamond_c3_other_line_desc", content);
    m_contacts[1] = layout.label("OtherLineAccountText", content);
    layout.caption("OtherWhatsAppDesc", "str_duihuan_diamond_c3_other_whatsapp_desc", content);
    m_contacts[2] = layout.label("OtherWhatsAppText", content);
    layout.caption("OtherDuiHuanTipDesc", "str_duihuan_diamond_c3_other_tip", content);
}

void CDiamondDuiHuan::ShowHallData()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    const HallData::Contacts& contacts = controller.m_contacts;
    m_contacts[0]->setText(contacts.weChat);
    m_contacts[1]->setText(contacts.line);
    m_contacts[2]->setText(contacts.whatsApp);
    UpdateBindAli(controller.m_payoutAccount, CNetSystem::instance()->payoutAccountAsked());
}

void CDiamondDuiHuan::UpdateDiamondCount()
{
    m_balance->setText(balancesTold() ? std::to_string(g_RoomConfig.ownDiamonds()) : std::string());
}

void CDiamondDuiHuan::showExchanging()
{
    m_exchangeButton->setEnabled(!CNetSystem::instance()->isAsked(protocol::Command::ExchangeDiamonds));
}

void CDiamondDuiHuan::UpdateBindAli(const std::optional<HallData::PayoutAccount>& bound,
                                    const std::optional<HallData::PayoutAccount>& asked)
{
    Node* const bindTab = m_tabs[kBindTab].content;
    Node* const exchangeTab = m_tabs[kExchangeTab].content;
    removeLoadingSpinner(bindTab);
    removeLoadingSpinner(exchangeTab);
    if (!bound || asked) {
        m_payoutTarget->setText({});
        addLoadingSpinner(exchangeTab, m_payoutBox->getPosition());
        addLoadingSpinner(bindTab, m_bindButton->getPosition());
    } else {
        m_payoutTarget->setText(bound->account.empty() ? LocalizedIt("str_duihuan_diamond_no_bind_tip")
                                                       : bound->account);
    }

    if (asked) {
        // What was asked stays in the inputs, which a popup opened again meanwhile fills with it.
        m_account.ask(asked->account);
        m_name.ask(asked->name);
        m_bindButton->setVisible(false);
    } else if (!bound) {
        for (const BindField* field : {&m_account, &m_name}) {
            field->input->setVisible(false);
            field->text->setVisible(false);
        }
        m_bindButton->setVisible(false);
    } else {
        m_account.show(bound->account);
        m_name.show(bound->name);
        m_bindButton->setVisible(bound->name.empty());
    }
}

void CDiamondDuiHuan::BindField::show(const std::string& boundValue) const
{
    input->setVisible(boundValue.empty());
    text->setVisible(!boundValue.empty());
    text->setText(boundValue);
}

void CDiamondDuiHuan::BindField::ask(const std::string& askedValue) const
{
    input->setVisible(true);
    input->setText(askedValue);
    text->setVisible(false);
}

// The other tabs go quiet as soon as this one is touched, so even a cancelled touch ends on it.
void CDiamondDuiHuan::LeftBtnCallBack(const Tab& tab, TouchEvent event)
{
    if (tab.content->isVisible() || event == TouchEvent::Moved)
        return;
    if (event == TouchEvent::Began) {
        ResetLeftBtn();
        setTabLook(tab.button, "subView/pop_left_tab_pressed.png", kWhite);
        return;
    }
    if (event == TouchEvent::Ended)
        playSound(Sound::Click);
    OnLeftBtnSelect(tab);
}

void CDiamondDuiHuan::ResetLeftBtn()
{
    for (const Tab& tab : m_tabs)
        setTabLook(tab.button, "subView/pop_left_tab_normal.png", kQuietTitle);
}

void CDiamondDuiHuan::OnLeftBtnSelect(const Tab& tab)
{
    ResetLeftBtn();
    setTabLook(tab.button, "subView/pop_left_tab_selected.png", kWhite);
    for (const Tab& each : m_tabs)
        each.content->setVisible(&each == &tab);
}

void CDiamondDuiHuan::BindAliPayBtnCallBack()
{
    const HallData::PayoutAccount typed{.account = m_account.input->getText(), .name = m_name.input->getText()};
    if (typed.account.empty())
        return showTip("str_ali_pay_bind_error_account_tip");
    if (typed.name.empty())
        return showTip("str_ali_pay_bind_error_name_tip");

    if (CNetSystem::instance()->RequireBindAliAccount(typed.account, typed.name))
        ShowHallData();
}

void CDiamondDuiHuan::DuiHuanAliPayBtnCallBack()
{
    // Only a binding that is out may yet give the server an account to pay to.
    const std::optional<HallData::PayoutAccount>& bound = CZelcoMain::instance()->m_payoutAccount;
    if (bound && bound->account.empty() && !CNetSystem::instance()->payoutAccountAsked()) {
        showTip("str_ali_pay_exchange_bind_tip");
        OnLeftBtnSelect(m_tabs[kBindTab]);
        return;
    }
    const std::optional<int> amount = shop::exchangeAmount(m_amount->getText(), g_RoomConfig.ownDiamonds());
    if (!amount)
        showTip("str_ali_pay_exchange_error_nums");
    else if (CNetSystem::instance()->RequireDuiHuanDiamond(*amount))
        showExchanging();
}
