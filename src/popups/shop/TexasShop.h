#pragma once

#include "popups/shop/PayRules.h"
#include "protocol/RequestLatch.h"
#include "ui/widgets/PopuLayer.h"

#include <map>
#include <string>

namespace engine {
class Button;
class Label;
class ListView;
} // namespace engine

/// The shop, which covers the screen: the balances and the pay channels on the left, a tab for each type of item at the
/// top, and below it what the chosen channel sells. The catalogue is the controller's, and the protocol client calls
/// OnCatalogueChanged() when a page of it arrives while the shop is open. The shop only starts a purchase; the server
/// credits it later, and the protocol client then calls UpdateMoney().
class CTexasShop : public CPopuLayer {
public:
    static CTexasShop* create() { return createPopup<CTexasShop>(); }
    /// Lays the shop over the current scene.
    static void open();

    bool init() override;
    void UpdateMoney();
    /// A page of the catalogue has arrived. Once they have all come, the channels and items are listed again, with the
    /// chosen channel and tab kept where the catalogue still has them.
    void OnCatalogueChanged();
    /// The server has answered the order of the last purchase, whatever came of it.
    void OnOrderAnswered();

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

    // The list: TexasShopItems.cpp
    void LoadBuyItem();
    void addItemRow(const texasShopItemInfo_t& item, int number);
    void UpDateInputTopUp();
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
    /// No answer will come: a card that was sent may be sent again without being typed again.
    void OnOrderLetGo();

    /// The catalogue as the shop lists it.
    std::map<int, std::vector<texasShopItemInfo_t>> m_catalogue;
    shop::ItemType m_itemType = shop::ItemType::Chips;
    /// Null while the catalogue holds no channel that this client knows.
    const shop::PayChannel* m_channel = nullptr;
    CardField m_cardNumber{"str_shop_input_cardno_tip"};
    CardField m_serialNumber{"str_shop_input_serno_tip"};
    /// The number of the card whose order has had no answer yet. Only the answer spends it.
    std::string m_cardOrdered;
    /// For the purchases that the shop starts itself: in the store, on the web and by card.
    protocol::RequestLatch m_ordering{protocol::Link::Hall, [this] { OnOrderLetGo(); }};

    engine::Label* m_chips = nullptr;
    engine::Label* m_diamonds = nullptr;
    engine::ListView* m_channelList = nullptr;
    std::map<int, engine::Button*> m_channelButtons;
    std::map<shop::ItemType, engine::Label*> m_tabCaptions;
    engine::Button* m_tabMarker = nullptr;
    engine::ListView* m_items = nullptr;
    engine::Node* m_emptyNotice = nullptr;
    engine::Node* m_cardEntry = nullptr;
};
