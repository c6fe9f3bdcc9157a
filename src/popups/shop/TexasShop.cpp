#include "popups/shop/TexasShop.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "popups/shop/BuyRecord.h"
#include "popups/shop/ShopLayout.h"
#include "protocol/NetSystem.h"
#include "protocol/Screens.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"
#include "ui/layout/Resources.h"
#include "ui/widgets/LoadingSpinner.h"
#include "ui/widgets/TapGrace.h"

using namespace engine;
using namespace shop;

namespace {

constexpr float kChannelListWidth = 328;
/// The logo and the balances above the channels.
constexpr float kChannelListTop = 252;
constexpr float kTabSlideSeconds = 0.2f;
/// The pages of a catalogue come one after the other, with no more than a few frames between them.
constexpr const char* kCatalogueTimer = "CatalogueSettles";
constexpr float kCataloguePagesSeconds = 0.3f;

constexpr const char* kChannelNormal = "store/tab1.png";
constexpr const char* kChannelPressed = "store/tab2.png";
constexpr const char* kChannelChosen = "store/tab3.png";

struct Tab {
    ItemType type;
    const char* button;
    const char* caption;
    const char* textKey;
};

constexpr Tab kTabs[] = {
    {ItemType::Chips, "BuyChipSelectBtn", "BuyChipSelectText", "str_store_texas_top_chip"},
    {ItemType::Diamonds, "BuyDiamonSelectBtn", "BuyDiamonSelectText", "str_store_texas_top_diamond"},
    {ItemType::Props, "BuyPropSelectBtn", "BuyPropSelectText", "str_store_texas_top_prop"},
};

} // namespace

void CTexasShop::open()
{
    openPopup(create(), popupZ::kNormal);
}

bool CTexasShop::init()
{
    initWithColor(withAlpha(kBlack));
    setName(popupName::kShop);
    usePack("SubPack/store_texture");
    usePack("SubPack/newMarket");
    CNetSystem::instance()->RequirePayRecord();
    InitView();
    m_news.listen([this](protocol::News news) { onNews(news); });
    return true;
}

void CTexasShop::cleanup()
{
    m_news.stop();
    CPopuLayer::cleanup();
}

void CTexasShop::onNews(protocol::News news)
{
    using protocol::News;
    switch (news) {
    case News::Catalogue: OnCatalogueChanged(); break;
    case News::Balances: UpdateMoney(); break;
    case News::RequestsLetGo:
        showUnspentCard();
        showOrdering();
        break;
    case News::PayOrder: showOrdering(); break;
    default: break;
    }
}

void CTexasShop::InitView()
{
    const LayoutFile layout(kLayout);
    Node* const centre = layout.node("CenterNodeNew", this);
    releaseTextureOnCleanup(layout.sprite("StoreBGLeft", centre));
    layout.sprite("StoreBGRight", centre);

    Node* const top = layout.node("StoreTopNode", this);
    buildTopBar(top);

    Node* const left = layout.node("StoreLeftNode", this);
    layout.sprite("StoreBGLeftPant", left);
    layout.sprite("StoreTopLogoNew", left);
    buildBalances(left);

    m_items = layout.listView("ChouMaListView", top);
    m_items->setScrollBarEnabled(false);
    m_emptyNotice = layout.sprite("ShopEmptyLogo", top);
    layout.caption("ShopEmptyTip", "str_store_texas_empty", m_emptyNotice);
    buildCardEntry(top);
    buildChannels(left);
    showCatalogue(nullptr);
    showUnspentCard();
}

void CTexasShop::showCatalogue(const PayChannel* shown)
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    m_catalogue = controller.m_shopItems;
    // Until the catalogue comes there is nothing to list, nor to say that nothing is on sale.
    if (!m_catalogue) {
        addLoadingSpinner(this);
        m_emptyNotice->setVisible(false);
        m_cardEntry->setVisible(false);
        return;
    }
    removeLoadingSpinner(this);
    fillChannels(shown);
    LoadBuyItem();
    if (m_channel && !controller.isFeatureOn(Feature::PayChannels)) {
        m_channelList->setVisible(false);
        m_channel = &storeChannel(controller.m_platCode);
    }
}

// The first page empties the catalogue, so the list waits for the last one: until then the rows stand as they were, and
// every one of them still buys what it shows.
void CTexasShop::OnCatalogueChanged()
{
    unschedule(kCatalogueTimer);
    scheduleOnce(kCatalogueTimer, kCataloguePagesSeconds, [this](float) { showNewCatalogue(); });
}

void CTexasShop::showNewCatalogue()
{
    // The same again, as after each login, leaves the list where the player has scrolled it.
    if (CZelcoMain::instance()->m_shopItems == m_catalogue)
        return;
    // While the server hides the channels, the list shows the first one's items and purchases go to the store, as
    // when the shop opens.
    showCatalogue(m_channelList->isVisible() ? m_channel : nullptr);
    // The rows have come under a finger that was aimed at what stood there before.
    ignoreTapsAfterOpening(m_channelList);
    ignoreTapsAfterOpening(m_items);
}

void CTexasShop::buildTopBar(Node* top)
{
    const LayoutFile layout(kLayout);
    layout.sprite("TopBGBanker", top);
    layout.button("TopCloseBtn", onTap([this] { DismissItCallBack(this); }, press::kPlain), top);
    layout.button("BuyRecordBtn", onTap(CBuyRecord::open, press::kPlain), top);
    layout.image("TopSwitchBG", top);
    for (const Tab& tab : kTabs) {
        m_tabCaptions[tab.type] = layout.caption(tab.caption, tab.textKey, top);
        const auto choose = [this, type = tab.type] { BuyItemSwitchCallBack(type); };
        layout.button(tab.button, onTap(choose, press::kPlain), top)->setOpacity(0);
    }
    m_tabMarker = layout.button(kTabs[0].button, kTabs[0].textKey, {}, top);
    m_tabMarker->setName("TabMarker");
}

void CTexasShop::buildBalances(Node* left)
{
    const LayoutFile layout(kLayout);
    Node* const chips = layout.image("StoreUserMoneyNew", left);
    layout.sprite("ChipIcon", chips);
    Node* const chipsPlace = layout.node("UserMoneyTextNodeNew", chips);
    m_chips = layout.label("UserMoneyTextNew", chipsPlace);
    m_chipsWord = layout.caption("UserMoneyWord", "str_purchase_confirming", chipsPlace);

    Node* const diamonds = layout.image("StoreUserDiamonNew", left);
    layout.sprite("DiamonIcon", diamonds);
    Node* const diamondsPlace = layout.node("UserDiamonTextNodeNew", diamonds);
    m_diamonds = layout.label("UserDiamonTextNew", diamondsPlace);
    m_diamondsWord = layout.caption("UserDiamonWord", "str_purchase_confirming", diamondsPlace);
    UpdateMoney();
}

void CTexasShop::buildChannels(Node* left)
{
    m_channelList = LayoutFile(kLayout).listView("ChannelList", left);
    m_channelList->setScrollBarEnabled(false);
    m_channelList->setContentSize({kChannelListWidth, g_display.pixelHeight - kChannelListTop});
}

void CTexasShop::fillChannels(const PayChannel* shown)
{
    const LayoutFile layout(kLayout);
    m_channelList->removeAllChildren();
    m_channelButtons.clear();
    const std::vector<const PayChannel*> listed = listedChannels(*m_catalogue);
    for (const PayChannel* channel : listed) {
        Node* const row = layout.panel("ListItem", m_channelList);
        const auto choose = [this, channel] { BuyItemSelected(*channel); };
        Button* const button = layout.button("ButtonSelect", onTap(choose, press::kSilent), row);
        layout.sprite("IconButton", button)->setFrame(pictureNamed(channel->icon));
        layout.image("DivisionLine", row);
        m_channelButtons[channel->code] = button;
    }
    m_channel = channelToShow(listed, shown);
    if (m_channel)
        ResetPayTypeBG(*m_channel);
}

void CTexasShop::UpdateMoney()
{
    // Until the login's account data the balances are unknown, and no 0 stands for them. A player who has paid is
    // told why his are not shown.
    const BalancesShown shown = balancesShown();
    const bool isKnown = shown == BalancesShown::Told;
    m_chips->setText(isKnown ? std::to_string(g_RoomConfig.ownChips()) : std::string());
    m_diamonds->setText(isKnown ? std::to_string(g_RoomConfig.ownDiamonds()) : std::string());
    for (Label* word : {m_chipsWord, m_diamondsWord})
        word->setVisible(shown == BalancesShown::ConfirmingPurchase);
}

// The list changes only when the marker arrives, so another tab chosen on the way overrules the last one. The tab whose
// list is shown is never chosen again, not even to call a slide back.
void CTexasShop::BuyItemSwitchCallBack(ItemType type)
{
    if (type == m_itemType)
        return;
    m_tabMarker->stopAllActions();
    m_tabMarker->getTitleLabel()->setVisible(false);
    m_tabMarker->runAction(act::sequence(act::moveTo(kTabSlideSeconds, m_tabCaptions[type]->getPosition()),
                                         act::call([this, type] { OnBuyItemSwitchFinished(type); })));
}

void CTexasShop::OnBuyItemSwitchFinished(ItemType type)
{
    m_tabMarker->getTitleLabel()->setVisible(true);
    m_tabMarker->setTitle(m_tabCaptions[type]->getText());
    m_itemType = type;
    LoadBuyItem();
}

void CTexasShop::BuyItemSelected(const PayChannel& channel)
{
    if (&channel == m_channel)
        return;
    playSound(Sound::Click);
    ResetPayTypeBG(channel);
    LoadBuyItem();
}

void CTexasShop::ResetPayTypeBG(const PayChannel& channel)
{
    m_channel = &channel;
    for (const auto& [code, button] : m_channelButtons) {
        const bool isChosen = code == channel.code;
        button->setPictures(isChosen ? kChannelChosen : kChannelNormal, isChosen ? kChannelChosen : kChannelPressed, {},
                            ImageSource::Frame);
    }
}
