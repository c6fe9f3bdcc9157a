/*
 * Shows five days of login chips and lets the player claim today's. offer() builds the popup,
 * fills in the days and then opens it, in that order, because InitReward() hangs its items on the
 * m_centre that init() made. The claim's state is not kept here: UpdateGet() reads it anew from
 * the session and the network client, at opening, after a press and on news.
 */
#include "popups/shop/LoginReward.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr const char* kLayout = "LoginReward.json";
constexpr int kDayCount = 5;
constexpr int kChipsOfUnlistedDay = 200;

const char* titleFolderOf(Language language)
{
    // Languages without a case here take the English picture.
    switch (language) {
    case Language::SimplifiedChinese: return "ZH";
    case Language::TraditionalChinese: return "ZW";
    case Language::Thai: return "TH";
    default: return "EN";
    }
}

void addTitle(const LayoutFile& layout, Node* centre)
{
    // Simplified Chinese has its own background and title sprite. Traditional Chinese shares the
    // other pair, and differs from it just in the "ZW" texture.
    const bool isSimplified = currentLanguage() == Language::SimplifiedChinese;
    layout.sprite(isSimplified ? "TitleBGZh" : "TitleBGOther", centre);
    layout.sprite(isSimplified ? "TitleZhFont" : "TitleOtherFont", centre)
        ->setTexture(fmt::format("UI/UISmall/Language/{}/SubTitle/login_title.png", titleFolderOf(currentLanguage())));
}

} // namespace

void CLoginReward::offer(const std::map<int, int>& dayChips, int today)
{
    // The popup is found by the name that init() gives it, so the two must use the same constant.
    if (GetChildFromRoot(popupName::kLoginReward))
        return;
    if (CLoginReward* popup = create()) {
        popup->InitReward(dayChips, today);
        openPopup(popup, popupZ::kNormal);
    }
}

bool CLoginReward::init()
{
    setName(popupName::kLoginReward);
    usePack("SubPack/loginReward");
    const LayoutFile layout(kLayout);
    m_centre = layout.node("CenterNode", this);
    layout.image("LoginRewardBG", m_centre);
    layout.button("CloseBtn", onTap([this] { close(); }, press::kGrowSlightly), m_centre);
    addTitle(layout, m_centre);
    layout.image("CenterBG", m_centre);
    layout.caption("RewardTip", "str_login_reward_tip", m_centre);
    m_getButton = layout.button("GetBtn", "str_hall_message_MessageBtnGet",
                                onTap([this] { GetRewardCallBack(); }, press::kGrowSlightly), m_centre);
    m_receivedMark = layout.image("GetChipLogo", m_centre);
    // The first drawing cannot wait for news: the reward may be taken or a claim may be out before
    // the popup opens.
    UpdateGet();
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::Gifts || news == protocol::News::RequestAsked ||
            news == protocol::News::RequestsLetGo)
            UpdateGet();
    });
    return true;
}

void CLoginReward::InitReward(const std::map<int, int>& dayChips, int today)
{
    const LayoutFile layout(kLayout);
    for (int day = 1; day <= kDayCount; ++day) {
        Node* const item = layout.node(fmt::format("ItemNode{}", day), m_centre);
        layout.image("ItemBG", item)
            ->setPicture(day == today ? "loginRewardItemBgY.png" : "loginRewardItemBgB.png", ImageSource::Frame);
        // A today outside 1 to 5 marks no day.
        if (day == today)
            layout.image("HightLightBG", item);
        layout.image("DayTopBg", item);
        layout.label("DayText", localizedFormat("str_login_reward_dayformat", day), item);
        layout.sprite("LoginChipIcon", item)
            ->setTexture(fmt::format("UI/UISmall/Image/MarketChips/BuyChip{}.png", day));
        // The server may leave days out. With chips sent for days 1 and 2 alone, days 3 to 5 each
        // show 200.
        const int chips = dayChips.contains(day) ? dayChips.at(day) : kChipsOfUnlistedDay;
        layout.label("RewardText", localizedFormat("str_login_reward_rewardformat", chips), item);
    }
}

void CLoginReward::GetRewardCallBack()
{
    // When no request went out the button stays as it was and can be pressed again.
    if (CNetSystem::instance()->RequestLoginReward())
        UpdateGet();
}

// An offer that comes while the claim is out leaves it out: only its answer, or a change of link, settles it.
void CLoginReward::UpdateGet()
{
    const bool isTaken = !CZelcoMain::instance()->m_loginGift.available;
    const bool isAsked = CNetSystem::instance()->isAsked(protocol::Command::LoginReward);
    m_getButton->setVisible(!isTaken && !isAsked);
    m_receivedMark->setVisible(isTaken);
    // The old spinner goes first, whatever the state, so that repeated news cannot stack several
    // of them and one is gone once the answer is in.
    removeLoadingSpinner(m_centre);
    if (isAsked)
        addLoadingSpinner(m_centre, m_getButton->getPosition());
}
