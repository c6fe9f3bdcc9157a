/*
 * Shows the player's own profile and keeps it in step with the shared `g_MyUserData`. `init` lets
 * four builders place the widgets from one layout, and then listens for news, which redraws the
 * parts concerned. A change by the player goes the other way: it is stored in `g_MyUserData`
 * first, then sent to the server, then drawn here and in the lobby if there is one. When account
 * data arrives, the widgets are filled again from `g_MyUserData`, so what is stored there decides
 * what is seen.
 */
#include "popups/hall/TexasUserInfo.h"

#include "app/UserData.h"
#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "popups/hall/AlterScene.h"
#include "popups/hall/ProfileRules.h"
#include "popups/hall/RadioChoices.h"
#include "protocol/NetSystem.h"
#include "protocol/Screens.h"
#include "scenes/lobby/SumScene.h"
#include "scenes/login/RegisterScene.h"
#include "ui/Screen.h"
#include "ui/layout/Lookup.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* kLayout = "HallUserInfo.json";
// Z-order of the logo and the caption over the head picture, which is taken out and added again
// whenever it is redrawn.
constexpr int kOverHead = 18;
constexpr PressFeedback kHeadPress{.shade = 148};

// A login type without a case gives an empty text, so the label then shows nothing.
std::string loginTypeText(LoginType type)
{
    switch (type) {
    case LoginType::Visitor: return LocalizedIt("str_login_account_type_visitor");
    case LoginType::Phone: return LocalizedIt("str_login_account_type_Mobile");
    case LoginType::Facebook: return LocalizedIt("str_login_account_type_Facebook");
    default: return {};
    }
}

// All three conditions must hold: a visitor, an account marked as needing a binding, and the
// country China. A Facebook login, for example, gets no button even when the account is marked.
bool mustBindPhone(LoginType type)
{
    return type == LoginType::Visitor && g_MyUserData->getNeedBind() &&
           CZelcoMain::instance()->m_countryCode == CountryArea::China;
}

// Sex, head and nickname go out together, read from `g_MyUserData`. A caller therefore stores its
// change there first; otherwise the old value would be sent again.
void sendProfile()
{
    const CUserData& me = *g_MyUserData;
    CNetSystem::instance()->RequireChangeUserInfo(me.GetSex(), me.getHeaderID(), me.getNickName());
}

void ChangeAccountCallBack()
{
    CZelcoMain::instance()->LoadLoginScene();
}

} // namespace

bool CTexasUserInfo::init()
{
    setName(popupName::kUserInfo);
    usePack("SubPack/userInfo");
    const LayoutFile layout(kLayout);
    // The builders hang their widgets on this node, so it has to exist before they run.
    m_centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("InfoBG", m_centre));
    layout.sprite("SubTitle", m_centre);
    layout.caption("TitleText", "str_UserInfo_title", m_centre);
    layout.button("CloseBtn", onTap([this] { close(); }), m_centre);
    buildRecord(layout);
    buildHead(layout);
    buildChoices(layout);
    buildAccount(layout);
    // Listening starts after the builders, because the handlers use widgets such as `m_level` and
    // `m_sexes` without checking them for null.
    m_news.listen([this](protocol::News news) {
        switch (news) {
        case protocol::News::Balances: UpdateMoney(); break;
        case protocol::News::Account: showAccount(); break;
        case protocol::News::PhoneForm:
        // Requests that have been let go can change whether a binding is still out, so the button
        // is worked out again as for an answer.
        case protocol::News::RequestsLetGo: showBinding(); break;
        default: break;
        }
    });
    return true;
}

void CTexasUserInfo::buildRecord(const LayoutFile& layout)
{
    layout.sprite("RecordBG", m_centre);
    layout.sprite("UserMoneyLogo", m_centre);
    layout.caption("UserMoneyLabel", "str_UserInfo_label_coin", m_centre);
    m_money = layout.label("UserMoneyString", m_centre);
    layout.caption("UserLevelLabel", "str_UserInfo_label_level", m_centre);
    m_level = layout.label("UserLevelString", m_centre);
    layout.caption("UserWinRatioLabel", "str_UserInfo_label_winrecord", m_centre);
    m_winsAndLosses = layout.label("UserWinRatioString", m_centre);
    layout.caption("UserWinRatioLabel2", "str_UserInfo_label_winratio", m_centre);
    m_winRatio = layout.label("UserWinRatioString2", m_centre);
    m_id = layout.label("GameIDLabel", m_centre);
    // The labels are filled last: `showRecord` writes to four of them and needs them all to exist.
    UpdateMoney();
    showRecord();
}

void CTexasUserInfo::buildHead(const LayoutFile& layout)
{
    const auto choose = onTap([this] { ChangeHeaderCallBack(); }, kHeadPress);
    // The tint reads `m_head` at the time of the press instead of keeping a pointer to the head.
    // `UpdateUserHeaderImg` replaces that node, and a kept pointer would then lead to the removed
    // one.
    layout.button("UserHeaderBtn", alsoTinting(choose, [this](Rgb color) { m_head->setColor(color); }), m_centre);
    // The placeholder is kept as a member because each new head is placed by it.
    m_headPlaceholder = layout.sprite("UserHeader", m_centre);
    m_head = addHeadAt(m_headPlaceholder, *g_MyUserData);
    layout.sprite("ChangeHeaderLogo", m_centre)->setZOrder(kOverHead);
    layout.caption("ChangeHeaderString", "str_change_user_header", m_centre)->setZOrder(kOverHead);
}

void CTexasUserInfo::buildChoices(const LayoutFile& layout)
{
    layout.caption("UserNameLabel", "str_UserInfo_label_nickname", m_centre);
    m_nickname = lookup::build(AddEditBoxByJson, GetJsonContent(kLayout), "UserNameInputField", m_centre,
                               "#userInfo/input_bg.png");
    // The logo button starts the editing through `m_nickname`, so it is made only when the input
    // box exists.
    if (m_nickname) {
        m_nickname->setDelegate(this);
        // The current name is the placeholder and not the text, so the player starts typing in an
        // empty box.
        m_nickname->setPlaceholder(g_MyUserData->getNickName());
        m_nickname->setMaxLength(kLongestNickname);
        layout.button("UserNameLogo", onTap([this] { m_nickname->startEditing(); }), m_centre);
    }

    layout.caption("UserSexLabel", "str_UserInfo_label_sex", m_centre);
    // The index of an entry is used as the sex itself, both by `SexRadioCallBack` and when
    // selecting. The order here must therefore match the values of `kSexMale` and `kSexFemale`.
    const radioGroup_t sexes{
        {"UserSexManRadio", "UserSexManFont", "UserSexManLogo", LocalizedIt("str_UserInfo_sex_man")},
        {"UserSexWomanRadio", "UserSexWomanFont", "UserSexWomanLogo", LocalizedIt("str_UserInfo_sex_woman")}};
    m_sexes = addRadioChoices(
        layout, sexes, [this](int index) { SexRadioCallBack(index); }, m_centre);
    // Any stored value other than `kSexMale` selects the second entry.
    m_sexes->selectSilently(g_MyUserData->GetSex() == kSexMale ? kSexMale : kSexFemale);
}

void CTexasUserInfo::buildAccount(const LayoutFile& layout)
{
    m_loginType = layout.label("LoginTypeLabel", loginTypeText(savedLoginType()), m_centre);
    Button* const change = layout.button("ChangeCountBtn", onTap(ChangeAccountCallBack), m_centre);
    layout.caption("ChangeCountText", "str_change_user_account", change);
    m_bind = layout.button("BindCountBtn", "str_UserInfo_bind_phone",
                           onTap([this] { OnBindPhoneButton(); }, {.shade = 200}), m_centre);
    // Decides at once whether the new button is seen and can be pressed.
    showBinding();
}

void CTexasUserInfo::showBinding()
{
    const LoginType type = savedLoginType();
    if (m_loginType)
        m_loginType->setText(loginTypeText(type));
    if (!m_bind)
        return;
    // Being visible and being enabled are separate: an account that needs a phone keeps its button
    // while a binding is out, but cannot press it.
    m_bind->setVisible(mustBindPhone(type));
    // A binding sent from a form that has been closed is still on its way.
    m_bind->setEnabled(!CNetSystem::instance()->isAsked(protocol::Command::BindPhone));
}

void CTexasUserInfo::UpdateUserHeaderImg()
{
    // The head is replaced as a whole, and `m_head` must take the new node at once, since the
    // press tint and the next redraw go through it.
    m_centre->removeChild(m_head);
    m_head = addHeadAt(m_headPlaceholder, *g_MyUserData);
    if (CSumScene* const lobby = CZelcoMain::instance()->GetSumHallScene()) {
        lobby->UpdateUserHeader();
        lobby->UpdateRankingBoard();
    }
}

void CTexasUserInfo::UpdateMoney()
{
    // Until the balances have been told the label is empty, so that a stored figure is not taken
    // for the real one.
    if (m_money)
        m_money->setText(balancesTold() ? wtoformatNumber_label(g_MyUserData->GetMoney()) : std::string());
}

// Until the login's account data, and the hall's word of his record, the figures are not the player's, and none shows.
void CTexasUserInfo::showRecord()
{
    const CUserData& me = *g_MyUserData;
    const CZelcoMain& controller = *CZelcoMain::instance();
    const bool isKnown = controller.m_hasAccount;
    // The record needs both flags, the ID only the account's. With the account known and the
    // record not, the ID shows while level, wins and ratio stay empty.
    const bool isRecordKnown = isKnown && controller.m_hasRecord;
    m_level->setText(isRecordKnown ? levelText(me.getLevel(), me.getExp()) : std::string());
    m_winsAndLosses->setText(isRecordKnown ? localizedFormat("str_format_win_lost", me.getWinTimes(), me.getLostTime())
                                           : std::string());
    m_winRatio->setText(isRecordKnown ? winRatioText(me.getWinTimes(), me.getLostTime()) : std::string());
    m_id->setText(isKnown ? fmt::format("ID: {}", me.GetID()) : std::string());
}

// Everything is read from `g_MyUserData` again, so a name or sex that was changed here gives way
// to what is stored there now.
void CTexasUserInfo::showAccount()
{
    const CUserData& me = *g_MyUserData;
    UpdateMoney();
    showRecord();
    // A name that the player is typing stays his to finish.
    if (m_nickname && !m_nickname->isEditing()) {
        // The text is emptied because the placeholder is seen only in an empty box.
        m_nickname->setText("");
        m_nickname->setPlaceholder(me.getNickName());
    }
    m_sexes->selectSilently(me.GetSex() == kSexMale ? kSexMale : kSexFemale);
    showBinding();
    // While the choice of heads is open, it is told of the change and the head is not redrawn from
    // here. The cast gives null both when there is no such popup and when the node is of another
    // type.
    if (auto* const choice = dynamic_cast<CAlterScene*>(GetChildFromRoot(popupName::kHeadChoice)))
        choice->OnHeadChanged();
    else
        UpdateUserHeaderImg();
}

void CTexasUserInfo::UpdateUserName(EditBox* box)
{
    const std::string name = box->getText();
    // An unusable or unchanged name ends here, before anything is stored or sent.
    if (!isUsableNickname(name) || name == g_MyUserData->getNickName())
        return;
    // Stored before `sendProfile` and the lobby's updates, which take the name from there.
    g_MyUserData->setNickName(name);
    box->setPlaceholder(name);
    sendProfile();
    if (CSumScene* const lobby = CZelcoMain::instance()->GetSumHallScene()) {
        lobby->UpdateUserNickName();
        lobby->UpdateUserHeader();
    }
}

void CTexasUserInfo::SexRadioCallBack(int sex)
{
    // The click sounds even for the sex that is already set; only a real change goes on to the
    // server.
    playSound(Sound::Click);
    if (sex == g_MyUserData->GetSex())
        return;
    g_MyUserData->SetSex(sex);
    sendProfile();
    UpdateUserHeaderImg();
}

void CTexasUserInfo::ChangeHeaderCallBack()
{
    CAlterScene* const popup = CAlterScene::create();
    // The callback can come long after this method has returned, so it holds a `Ref` to this popup
    // and not a bare `this`.
    popup->SetCallBack([self = Ref(this)] { self->UpdateUserHeaderImg(); });
    openPopup(popup, popupZ::kHigh, Entrance::Growing, 0);
}

void CTexasUserInfo::OnBindPhoneButton()
{
    // This popup goes first, because it unloads a pack that the next one uses too.
    DismissItCallBack(this);
    // A static call that needs no member, so it can follow the dismissal of this popup.
    CRegisterScene::open(CRegisterScene::Mode::Bind);
}
