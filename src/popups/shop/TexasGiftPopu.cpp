#include "popups/shop/TexasGiftPopu.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "protocol/Screens.h"
#include "ui/Screen.h"
#include "ui/widgets/RowList.h"
#include "ui/widgets/TapGrace.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "GiftPopu.json";
constexpr PressFeedback kGetPress{.scale = 1.05f, .shade = 148};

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
    LoadGiftList();
    return true;
}

void CTexasGiftPopu::LoadGiftList()
{
    CZelcoMain& controller = *CZelcoMain::instance();
    std::vector<texasGift_t*> gifts;
    for (texasGift_t* gift : {&controller.m_loginGift, &controller.m_versionGift}) {
        // The server has paid it, or says at a login that it is taken: either way the claim is settled.
        if (!gift->available)
            claimOf(*gift).release();
        else if (!claimOf(*gift).isUnanswered())
            gifts.push_back(gift);
    }
    kMessageRows.fill(m_rows, gifts.size(), [&](std::size_t index) { return addRow(*gifts[index]); });
    m_emptyTip->setVisible(gifts.empty());
    // The rows below one that went have moved up under the finger.
    ignoreTapsAfterOpening(m_rows);
}

protocol::RequestLatch& CTexasGiftPopu::claimOf(const texasGift_t& gift)
{
    return gift.kind == GiftKind::Login ? m_loginClaim : m_versionClaim;
}

Node* CTexasGiftPopu::addRow(texasGift_t& gift)
{
    const LayoutFile layout(kLayout);
    Node* const row = layout.node("ItemNode", m_rows);
    for (const char* picture : {"ItemBGLeft", "ItemBGRight", "MsgIogo"})
        layout.sprite(picture, row);
    layout.label("MsgContent", gift.text, row);
    Node* const button = layout.button("GetBtn", onTap([this, &gift] { GetRewardCallBack(gift); }, kGetPress), row);
    layout.caption("GetBtnFont", "str_hall_message_MessageBtnGet", button);
    return row;
}

// The row goes at once, and comes back should the claim get no answer.
void CTexasGiftPopu::GetRewardCallBack(texasGift_t& gift)
{
    if (claimOf(gift).isWaiting())
        return;
    if (!protocol::hallTakesRequests())
        return;
    claimOf(gift).take();
    if (gift.kind == GiftKind::Login)
        CNetSystem::instance()->RequestLoginReward();
    else
        CNetSystem::instance()->RequestVersionReward();
    LoadGiftList();
}
