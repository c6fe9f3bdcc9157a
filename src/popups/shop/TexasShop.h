#pragma once

#include "popups/shop/PayRules.h"
#include "protocol/News.h"
#include "support/Clock.h"
#include "ui/widgets/PopuLayer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class ListView;
} // namespace engine

/// The shop, which covers the screen: the balances and the pay channels on the left, a tab for each type of item at the
/// top, and below it what the chosen channel sells. The catalogue and the balances are the session's, and the shop
/// hears of them through the news: until they have come it shows that it waits. The shop only starts a purchase; the
/// server credits it later. While an order is out, nothing more is ordered, and a shop opened meanwhile shows it
/// waiting.
class CTexasShop : public CPopuLayer {
public:
    static CTexasShop* create() { return createPopup<CTexasShop>(); }
    /// Lays the shop over the current scene.
    static void open();

    bool init() override;
    void cleanup() override;

private:
    /// A number of a prepaid card, and the label that shows it.
    struct CardField {
        const char* placeholderKey;
        std::string digits = {};
        engine::Label* label = nullptr;

        void showDigits() const;
        void showPlaceholder() const;
    };

    // The frame, the tabs and the channels: TexasShop.cpp
    void InitView();
    void buildTopBar(engine::Node* top);
    void buildBalances(engine::Node* left);
    void buildChannels(engine::Node* left);
    /// Lists what the catalogue holds now, and shows the channel given while it is still listed, else the first.
    void showCatalogue(const shop::PayChannel* shown);
    void showNewCatalogue();
    void fillChannels(const shop::PayChannel* shown);
    void BuyItemSwitchCallBack(shop::ItemType type);
    void OnBuyItemSwitchFinished(shop::ItemType type);
    void BuyItemSelected(const shop::PayChannel& channel);
    void ResetPayTypeBG(const shop::PayChannel& channel);
    void onNews(protocol::News news);
    void UpdateMoney();
    /// A page of the catalogue has arrived. Once they have all come, the channels and items are listed again, with the
    /// chosen channel and tab kept where the catalogue still has them.
    void OnCatalogueChanged();

    // The list: TexasShopItems.cpp
    void LoadBuyItem();
    void addItemRow(const texasShopItemInfo_t& item, int number);
    void UpDateInputTopUp();
    /// The buttons that order take no press while an order is out.
    void showOrdering();
    bool paysByCard() const { return m_channel && m_channel->method == shop::PayMethod::Card; }

    // Paying: TexasShopPayment.cpp
    void buildCardEntry(engine::Node* top);
    void BuyCoinItemNewCallBack(const texasShopItemInfo_t& item);
    void confirmSmsPurchase(const texasShopItemInfo_t& item);
    void CardNoInputCallBack(CardField& field);
    void KeyboardCallBack(CardField& field, int key);
    /// The text key of the complaint about a card that is not filled in, or null.
    const char* cardComplaint() const;
    void DianKaPay();
    /// A card whose order got no answer is not spent: it shows again, to be sent again without being typed again.
    void showUnspentCard();

    /// The catalogue as the shop lists it; none until the server has sent one.
    std::optional<std::map<int, std::vector<texasShopItemInfo_t>>> m_catalogue;
    shop::ItemType m_itemType = shop::ItemType::Chips;
    /// Null while the catalogue holds no channel that this client knows.
    const shop::PayChannel* m_channel = nullptr;
    CardField m_cardNumber{"str_shop_input_cardno_tip"};
    CardField m_serialNumber{"str_shop_input_serno_tip"};
    /// When the store was last asked for a purchase: the rest of that double click asks it nothing.
    std::optional<support::Clock::Duration> m_storeAskedAt;
    protocol::NewsListener m_news;

    engine::Label* m_chips = nullptr;
    engine::Label* m_diamonds = nullptr;
    /// The words in the balances' place while a purchase is being confirmed.
    engine::Label* m_chipsWord = nullptr;
    engine::Label* m_diamondsWord = nullptr;
    engine::ListView* m_channelList = nullptr;
    std::map<int, engine::Button*> m_channelButtons;
    std::map<shop::ItemType, engine::Label*> m_tabCaptions;
    engine::Button* m_tabMarker = nullptr;
    engine::ListView* m_items = nullptr;
    std::vector<engine::Button*> m_buyButtons;
    engine::Node* m_emptyNotice = nullptr;
    engine::Node* m_cardEntry = nullptr;
    engine::Button* m_cardBuy = nullptr;
};
