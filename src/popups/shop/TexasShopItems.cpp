/*
 * Fills the shop's list with what the chosen channel sells under the chosen tab, and fits the list
 * to the screen. LoadBuyItem rebuilds everything from m_catalogue, m_channel and m_itemType, so
 * those must be set before it runs. The rows' buy buttons are collected in m_buyButtons, through
 * which showOrdering disables them while an order is out.
 */
#include "popups/shop/TexasShop.h"

#include "app/ZelcoMain.h"
#include "popups/shop/ShopLayout.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

using namespace engine;
using namespace shop;

namespace {

constexpr float kListWidth = 934;
constexpr float kListTop = 98;
constexpr float kListTopBelowCardEntry = 220;
constexpr float kListBottomMargin = 4;

constexpr int kItemPictureCount = 6;
constexpr float kPriceFontSize = 42;
constexpr float kPriceWidth = 250;

// The channel's items as a view into the catalogue, empty for a null channel or one that the
// catalogue lacks. The view is good only while that catalogue stays unchanged.
std::span<const texasShopItemInfo_t> itemsOf(const std::map<int, std::vector<texasShopItemInfo_t>>& catalogue,
                                             const PayChannel* channel)
{
    const auto offer = channel ? catalogue.find(channel->code) : catalogue.end();
    return offer != catalogue.end() ? offer->second : std::span<const texasShopItemInfo_t>();
}

Node* createPriceLabel(const std::string& price)
{
    if (CZelcoMain::instance()->m_countryCode == CountryArea::Thailand)
        return BitmapLabel::create("Fonts/shangcheng2.fnt", price);
    Label* const label = Label::create(price, kPriceFontSize);
    label->setBold(true);
    label->setFitWidth(kPriceWidth);
    return label;
}

// A null label is skipped, so a number or price that could not be drawn leaves a gap in the row.
void addToRow(Node* label, const char* name, Vec2 anchor, Vec2 position, Node* row)
{
    if (!label)
        return;
    label->setName(name);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    row->addChild(label);
}

} // namespace

void CTexasShop::LoadBuyItem()
{
    m_items->removeAllChildren();
    // These are plain pointers to buttons in the rows just removed, so they must go together with
    // the rows.
    m_buyButtons.clear();
    // A tab chosen while the catalogue is on its way has nothing to list yet.
    if (!m_catalogue)
        return;
    int rows = 0;
    for (const texasShopItemInfo_t& item : itemsOf(*m_catalogue, m_channel)) {
        // Props are not for sale, whatever the catalogue lists.
        if (item.itemType == static_cast<int>(m_itemType) && m_itemType != ItemType::Props)
            addItemRow(item, ++rows);
    }
    m_emptyNotice->setVisible(rows == 0);
    // Comes after the rows are added, because it looks at the list's children to decide whether
    // the card entry shows.
    UpDateInputTopUp();
    showOrdering();
    m_items->scrollToTop();
}

void CTexasShop::addItemRow(const texasShopItemInfo_t& item, int number)
{
    const LayoutFile layout(kLayout);
    Node* const row = layout.panel("ListChipsBuyItem", m_items);
    layout.image("ListChipsDivisionLine", row);
    layout.sprite("ChipLight", row);
    // The picture follows the row's place in the list, not its amount: row 3 takes picture 3, and
    // row 8 takes picture 6, the last one.
    layout.sprite("ChipLogoNew", row)
        ->setFrame(fmt::format("newMarket/{}_{}.png", m_itemType == ItemType::Chips ? "chips" : "diamonds",
                               std::min(number, kItemPictureCount)));
    addToRow(BitmapLabel::create("Fonts/shangcheng.fnt", wtoformatNumberBlindEn_label(item.itemCount)), "ChipCountNew",
             {0, 0.5f}, layout.position("ChipCountNew"), row);
    layout.label("ChipDescNew", item.description, row);

    // For cards the list is only a table of prices.
    if (paysByCard()) {
        addToRow(createPriceLabel(item.priceText), "ChipPrice", {0.5f, 0.5f}, layout.position("BuyBtnNew"), row);
        return;
    }
    // The callback holds its own copy of the item, so the row keeps buying what it shows even
    // after m_catalogue has been replaced.
    Button* const buy =
        layout.button("BuyBtnNew", onTap([this, item] { BuyCoinItemNewCallBack(item); }, kBuyPress), row);
    buy->setName(item.productId);
    buy->setTitle(item.priceText);
    m_buyButtons.push_back(buy);
}

// Reads the state from the protocol client rather than from a flag of the shop, so rows built
// while an order is out start disabled too. It touches m_cardBuy, so buildCardEntry must have run.
void CTexasShop::showOrdering()
{
    const bool isOrdering = CNetSystem::instance()->isAsked(protocol::Command::WebPay);
    for (Button* buy : m_buyButtons)
        buy->setEnabled(!isOrdering);
    m_cardBuy->setEnabled(!isOrdering);
}

void CTexasShop::UpDateInputTopUp()
{
    m_cardEntry->setVisible(paysByCard() && !m_items->getChildren().empty());
    // The list starts lower to make room for the card entry. On a display 1080 high it is 1080 -
    // 98 - 4 = 978 high, and 856 when paying by card.
    const float top = paysByCard() ? kListTopBelowCardEntry : kListTop;
    m_items->setPositionY(-top);
    m_items->setContentSize({kListWidth, g_display.pixelHeight - top - kListBottomMargin});
}
