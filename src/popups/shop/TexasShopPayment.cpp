/*
 * Carries a purchase from the press of a price to the store, to a web or SMS order, or to an order
 * with a prepaid card. Web and card orders go out through RequireWebPayURL with a body from
 * orderBody, while an SMS order is handed to a confirmation popup first. Card numbers are typed on
 * a keypad into CardField members, and a sent card is kept in the controller's m_cardPayment, from
 * which showUnspentCard can bring it back. The code relies on m_channel being set, as it is
 * whenever there are rows to press.
 */
#include "popups/shop/TexasShop.h"

#include "app/Deployment.h"
#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "popups/shop/BuyTipPop.h"
#include "popups/shop/NumberKeyBoard.h"
#include "popups/shop/ShopLayout.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"
#include "ui/Screen.h"
#include "ui/widgets/TapGrace.h"

using namespace engine;
using namespace shop;

namespace {

constexpr float kStoreTipSeconds = 5;
constexpr std::uint8_t kPlaceholderOpacity = 140;

Buyer currentBuyer()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    return {.userId = g_MyUserData->GetID(),
            .country = controller.m_countryCode,
            .language = controller.m_languageCode,
            .platform = controller.m_platCode};
}

void ApplePay(const std::string& productId)
{
    CZelcoMain::instance()->AddTipMsgInprocess(LocalizedIt("str_buyitem_get_tip"), kStoreTipSeconds);
    icSysPublic::instance()->BuyGold(productId);
}

} // namespace

// Runs the purchase in the way the current channel is paid. The channel is read at the time of the
// press, so when showCatalogue has put the store in its place, the press goes to the store.
void CTexasShop::BuyCoinItemNewCallBack(const texasShopItemInfo_t& item)
{
    switch (m_channel->method) {
    case PayMethod::Store:
        // The store answers in its own window, and not at all when the player cancels there: only the rest of a
        // double click is kept from it.
        if (support::Clock::ticks() < tapsFrom(m_storeAskedAt))
            break;
        m_storeAskedAt = support::Clock::ticks();
        // Recorded before the store is asked, so that the purchase is already described when the
        // store takes over.
        CZelcoMain::instance()->m_purchase = {
            .payType = m_channel->code, .productId = item.productId, .itemType = static_cast<int>(m_itemType)};
        ApplePay(item.productId);
        break;
    // The buttons are refreshed only if the request went out; otherwise they stay as they were and
    // the player can press again.
    case PayMethod::Web:
        if (CNetSystem::instance()->RequireWebPayURL(
                orderBody(currentBuyer(), {*m_channel, m_itemType, item.productId})))
            showOrdering();
        break;
    case PayMethod::Sms: confirmSmsPurchase(item); break;
    // Card rows carry a price label instead of a buy button, so the order starts from DianKaPay.
    case PayMethod::Card: break;
    }
}

// Sends nothing itself: the finished order body and the SMS details go to the confirmation.
// Without a payment, as where SMS payment does not exist or the price text gives no price, the
// player gets a tip and no popup opens.
void CTexasShop::confirmSmsPurchase(const texasShopItemInfo_t& item)
{
    const Buyer buyer = currentBuyer();
    const std::optional<buySmsRequireInfo_t> payment = smsPayment(buyer, GetIntFromString(item.priceText));
    if (!payment) {
        showTip("str_recharge_fail_tip");
        return;
    }
    CBuyTipPop* const confirmation = CBuyTipPop::create();
    confirmation->SetWebPayInfo(orderBody(buyer, {*m_channel, m_itemType, item.productId}), *payment);
    // The Ref keeps the shop alive for as long as the confirmation may still call back.
    confirmation->SetOrderedCallBack([self = Ref<CTexasShop>(this)] { self->showOrdering(); });
    confirmation->SetWebPayTitle(LocalizedIt("str_buypop_title"));
    confirmation->SetWebPayContent(
        localizedFormat("str_buypop_content", item.priceText, wtoformatNumberBlindEn_label(item.itemCount)));
    openPopup(confirmation, popupZ::kPurchaseConfirmation);
    // The price that opened it lies outside it, and the second click of a double click must not close it.
    ignoreTapsAfterOpening(confirmation);
}

void CTexasShop::CardField::showDigits() const
{
    label->setText(digits);
    label->setOpacity(255);
}

void CTexasShop::CardField::showPlaceholder() const
{
    LocalizedIt(label, placeholderKey);
    label->setOpacity(kPlaceholderOpacity);
}

void CTexasShop::buildCardEntry(Node* top)
{
    const LayoutFile layout(kLayout);
    m_cardEntry = layout.node("TopUpNode", top);
    layout.image("InputDivisionLine", m_cardEntry);
    m_cardBuy =
        layout.button("TopUpBuyBtnNew", "str_shop_top_up", onTap([this] { DianKaPay(); }, kBuyPress), m_cardEntry);

    const auto addField = [&](CardField& field, const char* button, const char* label) {
        // The field is a member of the shop, so the reference held by the button stays valid as
        // long as the shop does.
        const auto edit = [this, &field] { CardNoInputCallBack(field); };
        field.label = layout.label(label, layout.button(button, onTap(edit, press::kPlain), m_cardEntry));
        field.showPlaceholder();
    };
    // Either two fields or one are built. Where there is no serial number, m_serialNumber keeps a
    // null label and must not be shown.
    if (cardsHaveSerial(CZelcoMain::instance()->m_countryCode)) {
        addField(m_cardNumber, "TopUpInputCardNoBtn", "TopInputCardNoPlaceHold");
        addField(m_serialNumber, "TopUpInputSerNoBtn", "TopInputSerNoPlaceHold");
    } else {
        addField(m_cardNumber, "TopUpInputBtn", "TopInputPlaceHold");
    }
}

// Shows the digits at once, so an empty field loses its placeholder while the keypad is open. The
// callback's Ref keeps the shop alive, and with it the field that the callback refers to.
void CTexasShop::CardNoInputCallBack(CardField& field)
{
    field.showDigits();
    CNumberKeyBoard* const keypad = CNumberKeyBoard::create();
    keypad->SetCallBack([self = Ref<CTexasShop>(this), &field](int key) { self->KeyboardCallBack(field, key); });
    openPopup(keypad, popupZ::kHigher);
}

// Applies one key to the field and redraws it. Keys below kDelete are digits: 7 turns "12" into
// "127", and kDelete turns that back into "12". Deleting from an empty field changes nothing, and
// Enter sends the order only when no number is missing.
void CTexasShop::KeyboardCallBack(CardField& field, int key)
{
    if (key < CNumberKeyBoard::kDelete)
        field.digits += std::to_string(key);
    else if (key == CNumberKeyBoard::kDelete && !field.digits.empty())
        field.digits.pop_back();
    else if (key == CNumberKeyBoard::kEnter && !cardComplaint())
        DianKaPay();

    // Worked out after the key has been applied, because an order sent by Enter empties the card
    // number, whose field then goes back to its placeholder. While typing goes on, an emptied
    // field stays blank.
    const bool isEditingOver = key == CNumberKeyBoard::kEnter || key == CNumberKeyBoard::kDismissed;
    if (isEditingOver && field.digits.empty())
        field.showPlaceholder();
    else
        field.showDigits();
}

// The card number is checked first, so with both numbers missing the player hears of that one. The
// serial number counts only in a country whose cards have one.
const char* CTexasShop::cardComplaint() const
{
    if (m_cardNumber.digits.empty())
        return "str_shop_input_cardno_empty";
    if (cardsHaveSerial(CZelcoMain::instance()->m_countryCode) && m_serialNumber.digits.empty())
        return "str_shop_input_serno_empty";
    return nullptr;
}

void CTexasShop::DianKaPay()
{
    CZelcoMain& controller = *CZelcoMain::instance();
    if (m_channel->provider.empty())
        return;
    if (const char* complaint = cardComplaint()) {
        showTip(complaint);
        return;
    }
    // No product is named, so productId keeps its default. The numbers are copied into the order,
    // which is why the field can be cleared below.
    const Order order{.channel = *m_channel,
                      .itemType = m_itemType,
                      .cardNumber = m_cardNumber.digits,
                      .serialNumber = m_serialNumber.digits};
    // If the request did not go out, the typed numbers stay in their fields and nothing is
    // recorded.
    if (!CNetSystem::instance()->RequireWebPayURL(orderBody(currentBuyer(), order)))
        return;
    // The order's card is the session's until the answer spends it, or a lost answer gives it back.
    controller.m_cardPayment = cardPayment(currentBuyer(), order, deployment().cardProductId);
    // The emptied number also lets showUnspentCard fill it again, since that leaves a typed number
    // alone.
    m_cardNumber.digits.clear();
    showOrdering();
}

// Puts the session's card number back into the field. It runs when the shop is built, after
// buildCardEntry has given the field its label, and again when requests are let go.
void CTexasShop::showUnspentCard()
{
    const std::string& unspent = CZelcoMain::instance()->m_cardPayment.cardNumber;
    // Unless the order is still out, or another number has been typed since.
    if (unspent.empty() || CNetSystem::instance()->isAsked(protocol::Command::WebPay) || !m_cardNumber.digits.empty())
        return;
    m_cardNumber.digits = unspent;
    m_cardNumber.showDigits();
}
