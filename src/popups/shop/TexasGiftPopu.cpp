#include "popups/shop/TexasGiftPopu.h"

#include "app/ZelcoMain.h"
#include "popups/shop/ShopLayout.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "GiftPopu.json";
constexpr Size kListSize{1052, 488};
constexpr Vec2 kFirstRow{525, 420};
constexpr float kRowHeight = 130;
constexpr PressFeedback kGetPress{.scale = 1.05f, .shade = 148};

} // namespace

void CTexasGiftPopu::open()
{
    CTexasGiftPopu* const popup = create();
    popup->setZOrder(shop::kPopupZOrder);
    PopuAddToRoot(popup, true);
}

bool CTexasGiftPopu::init()
{
    setName("GiftPopu");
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
    m_rows->removeAllChildren();
    m_rows->setInnerSize(kListSize);
    float y = kFirstRow.y;
    for (texasGift_t* const gift : {&controller.m_loginGift, &controller.m_versionGift}) {
        if (gift->available) {
            addRow(*gift, y);
            y -= kRowHeight;
        }
    }
    m_emptyTip->setVisible(m_rows->getChildren().empty());
}

void CTexasGiftPopu::addRow(texasGift_t& gift, float y)
{
    const LayoutFile layout(kLayout);
    Node* const row = layout.node("ItemNode", m_rows);
    row->setPosition(kFirstRow.x, y);
    for (const char* picture : {"ItemBGLeft", "ItemBGRight", "MsgIogo"})
        layout.sprite(picture, row);
    layout.label("MsgContent", gift.text, row);
    Node* const button = layout.button("GetBtn", onTap([this, &gift] { GetRewardCallBack(gift); }, kGetPress), row);
    layout.caption("GetBtnFont", "str_hall_message_MessageBtnGet", button);
}

// The row goes at once. Should the claim get lost, the server offers the reward again at the next login.
void CTexasGiftPopu::GetRewardCallBack(texasGift_t& gift)
{
    if (gift.kind == GiftKind::Login)
        CNetSystem::instance()->RequestLoginReward();
    else
        CNetSystem::instance()->RequestVersionReward();
    gift.available = false;
    LoadGiftList();
}
