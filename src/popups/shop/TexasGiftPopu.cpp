/*
 * Builds the list of free rewards from the two gift records that the controller holds, and sends
 * the claim when a row's button is pressed. The popup keeps no copy of its own: news of gifts or
 * requests, and a claim that went out, lead back to LoadGiftList, which reads the records and the
 * state of the requests afresh. The rows therefore show the session's state, whichever popup sent
 * the claim.
 */
#include "popups/shop/TexasGiftPopu.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"
#include "ui/widgets/RowList.h"
#include "ui/widgets/TapGrace.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "GiftPopu.json";
constexpr PressFeedback kGetPress{.scale = 1.05f, .shade = 148};

// The command whose pending state stands for this gift's claim. It has to match the request that
// GetRewardCallBack sends for the same kind, or the row would not show its claim waiting.
protocol::Command claimOf(const texasGift_t& gift)
{
    return gift.kind == GiftKind::Login ? protocol::Command::LoginReward : protocol::Command::VersionReward;
}

/// Its claim has gone, and waits for its answer.
bool isClaimOut(const texasGift_t& gift)
{
    return CNetSystem::instance()->isAsked(claimOf(gift));
}

} // namespace

void CTexasGiftPopu::open()
{
    openPopup(create(), popupZ::kNormal, Entrance::Dimmed);
}

bool CTexasGiftPopu::init()
{
    setName(popupName::kFreeRewards);
    usePack("SubPack/message");
    const LayoutFile layout(kLayout);
    Node* const centre = layout.node("CenterNode", this);
    Sprite* const panel = layout.sprite("SubBG", centre);
    closeOnTouchOutside(panel);
    releaseTextureOnCleanup(panel);
    layout.sprite("SubTitleBG", centre);
    layout.caption("SubTitle", "str_get_gift_free_reward", centre);
    layout.button("CloseBtn", onTap([this] { close(); }), centre);
    m_rows = layout.scrollView("ContentScrollView", centre);
    m_rows->setScrollBarEnabled(false);
    m_emptyTip = layout.caption("NoRewardNowTip", "str_login_raward", centre);
    // Fills the list that m_rows and m_emptyTip were just created for, so it has to come after
    // both.
    LoadGiftList();
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::Gifts || news == protocol::News::RequestAsked ||
            news == protocol::News::RequestsLetGo)
            LoadGiftList();
    });
    return true;
}

void CTexasGiftPopu::LoadGiftList()
{
    CZelcoMain& controller = *CZelcoMain::instance();
    std::vector<texasGift_t*> gifts;
    for (texasGift_t* gift : {&controller.m_loginGift, &controller.m_versionGift}) {
        if (gift->available)
            gifts.push_back(gift);
    }
    kMessageRows.fill(m_rows, gifts.size(), [&](std::size_t index) { return addRow(*gifts[index]); });
    // One unknown record is enough to hold the tip back: with the login gift known but not
    // available and the version gift not yet known, the list is empty and shows the spinner.
    const bool isKnown = controller.m_loginGift.isKnown && controller.m_versionGift.isKnown;
    m_emptyTip->setVisible(isKnown && gifts.empty());
    // In the place of the tip.
    removeLoadingSpinner(m_emptyTip->getParent());
    if (!isKnown && gifts.empty())
        addLoadingSpinner(m_emptyTip->getParent(), m_emptyTip->getPosition());
    // The rows below one that went have moved up under the finger.
    ignoreTapsAfterOpening(m_rows);
}

// The button's callback keeps a reference to the gift. It stays valid after LoadGiftList returns
// because it refers to the controller's own record, not to the local list of pointers.
Node* CTexasGiftPopu::addRow(texasGift_t& gift)
{
    const LayoutFile layout(kLayout);
    Node* const row = layout.node("ItemNode", m_rows);
    for (const char* picture : {"ItemBGLeft", "ItemBGRight", "MsgIogo"})
        layout.sprite(picture, row);
    layout.label("MsgContent", gift.text, row);
    Node* const button = layout.button("GetBtn", onTap([this, &gift] { GetRewardCallBack(gift); }, kGetPress), row);
    layout.caption("GetBtnFont", "str_hall_message_MessageBtnGet", button);
    // Only the answer tells whether the reward was the player's: until then the claim waits in the button's place.
    if (isClaimOut(gift)) {
        button->setVisible(false);
        addLoadingSpinner(row, button->getPosition());
    }
    return row;
}

void CTexasGiftPopu::GetRewardCallBack(texasGift_t& gift)
{
    CNetSystem& net = *CNetSystem::instance();
    // A request that did not go out leaves the rows as they are, with the button still there to be
    // pressed again.
    const bool went = gift.kind == GiftKind::Login ? net.RequestLoginReward() : net.RequestVersionReward();
    if (went)
        LoadGiftList();
}
