#include "protocol/NetSystem.h"

#include "popups/PopupNames.h"
#include "popups/shop/BuyRecord.h"
#include "popups/shop/DiamondDuiHuan.h"
#include "popups/shop/FuncWebPayPopu.h"
#include "popups/shop/TexasShop.h"
#include "protocol/Json.h"
#include "protocol/JsonCommands.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "protocol/Screens.h"
#include "protocol/Throttle.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"
#include "ui/widgets/TapGrace.h"

#include <utility>

using namespace protocol;

namespace {

constexpr int kShopVersion = 1;
constexpr int kAppId = 2;
constexpr int kPayRecordPause = 60;

enum class PayWay { Web = 1, Sms = 2, None = 3, PrepaidCard = 4 };
enum class ExchangeResult { Done = 0, Failed = 1, NoPayoutAccount = 2 };

texasShopItemInfo_t toShopItem(const Json::Value& item)
{
    return {.payChannelId = JsonToInt(item, "paychannelid"),
            .itemType = JsonToInt(item, "itemtype"),
            .productId = JsonToString(item, "priceitem"),
            .imageUrl = JsonToString(item, "imgrul"),
            .itemCount = JsonToInt(item, "itemnum"),
            .priceText = JsonToString(item, "goodsprice"),
            .price = JsonToInt(item, "price"),
            .description = JsonToString(item, "describe"),
            .giveCount = JsonToInt(item, "givenum"),
            .giveText = JsonToString(item, "giveinfo"),
            .originalDescription = JsonToString(item, "originaldescribe"),
            .isBest = JsonToInt(item, "isbest") != 0};
}

// String product id, Int value, Int count, String price, String description, Int bonus, String bonus text
texasShopItemInfo_t readOldShopItem(Reader& in)
{
    texasShopItemInfo_t item;
    item.productId = in.string();
    item.legacyValue = in.int32();
    item.itemCount = in.int32();
    item.priceText = in.string();
    item.description = in.string();
    item.giveCount = in.int32();
    item.giveText = in.string();
    return item;
}

// Int id, Int item type, Int count, String price, String time
buyRecordInfo_t readPurchase(Reader& in)
{
    return {.id = in.int32(),
            .itemType = in.int32(),
            .itemCount = in.int32(),
            .moneyText = in.string(),
            .timeText = in.string()};
}

void openPaymentPage(const std::string& address)
{
    if (auto* popup = CFuncWebPayPopu::create()) {
        popup->ShowPanel(address);
        openPopup(popup, popupZ::kHigh);
        // It comes under the finger that ordered it, and the second click of a double click must not close it.
        ignoreTapsAfterOpening(popup);
    }
}

} // namespace

void CNetSystem::RequireShopContent(int channel, int area, int language)
{
    Json::Value query;
    query["countryid"] = area;
    query["platid"] = channel;
    query["languageid"] = language;
    query["versionid"] = kShopVersion;
    sendJsonToHall(Command::ShopCatalogue, {{"ShopContent", query.toStyledString()}});
}

// Short page, Byte unused, Int count, count x String JSON item
void CNetSystem::ProcessNewTexasStoreInfo(Reader& in)
{
    if (in.int16() == 0)
        controller().m_shopItems.clear();
    in.byte();
    in.repeat(in.int32(), [&] {
        if (const std::optional<Json::Value> item = parseJson(in.string()))
            controller().AddShopBuyItem(toShopItem(*item));
    });
    // On a slow link the player may have opened the shop before its catalogue came.
    if (auto* shop = findPopup<CTexasShop>(popupName::kShop))
        shop->OnCatalogueChanged();
}

// Int count, count x item
void CNetSystem::ProcessTexasStoreInfo(Reader& in)
{
    controller().m_legacyShopItems = in.list(in.int32(), readOldShopItem);
}

// String JSON with "payurl"
void CNetSystem::ProcessLoginJsonData(Reader& in)
{
    if (const std::optional<Json::Value> data = parseJson(in.string()))
        controller().m_payServerAddress = JsonToString(*data, "payurl");
}

void CNetSystem::RequireWebPayURL(const std::string& payInfo)
{
    sendJsonToHall(Command::WebPay, {{"PayInfo", payInfo}});
}

void CNetSystem::RechangeFromServer(int payType, const std::string& productId)
{
    sendJsonToHall(Command::ServerRecharge, {{"AppID", kAppId}, {"PayType", payType}, {"Pid", productId}});
}

// Int result, String unused, String page address, String pay code, Int way to pay
void CNetSystem::ProcessServerPay(Reader& in)
{
    if (auto* shop = findPopup<CTexasShop>(popupName::kShop))
        shop->OnOrderAnswered();
    if (in.int32() != 0) {
        controller().AddTopTipMsg("Net Error");
        return;
    }
    in.string();
    const std::string address = in.string();
    const std::string payCode = in.string();
    switch (static_cast<PayWay>(in.int32())) {
    case PayWay::Sms:
        controller().m_smsPayment.payCode = payCode;
        icSysPublic::instance()->paySMSV2(controller().m_smsPayment);
        break;
    case PayWay::PrepaidCard:
        controller().m_cardPayment.payCode = payCode;
        icSysPublic::instance()->payByCashcard(controller().m_cardPayment);
        break;
    case PayWay::None: break;
    case PayWay::Web:
    default: openPaymentPage(address);
    }
}

void CNetSystem::RequirePostPayInfo(const std::string& payInfo)
{
    controller().m_buyTasks.push_back({payInfo});
    if (controller().GetHallLoginStatus() == HallStatus::LoggedIn)
        postWaitingReports();
}

void CNetSystem::postWaitingReports()
{
    for (const buyTask_t& task : std::exchange(controller().m_buyTasks, {}))
        sendJsonToHall(Command::PurchaseReport, {{"PayInfo", task.report}});
}

// Int result, String unused; when 0: Int unused, Int64 chips, Int64 diamonds
void CNetSystem::ProcessRechangeCoin(Reader& in)
{
    // The wait for the store is over, whatever came of it.
    RemovePopuUpViewIm(popupName::kInProcessTip);
    if (in.int32() != 0) {
        showTip("str_recharge_fail_tip");
        return;
    }
    in.string();
    in.int32();
    const std::int64_t chips = in.int64();
    const std::int64_t gain = storeBalances(chips, in.int64());
    refreshBalances();
    showRecharge(gain);
}

void CNetSystem::RequirePayRecord()
{
    if (!takeTurn(m_session.lastPayRecordTime, kPayRecordPause))
        return;
    // Only the pause keeps this from going: the book is there to tell an answer lost with its link.
    static_cast<void>(m_session.pending.take(Command::PayRecords, Link::Hall));
    sendJsonToHall(Command::PayRecords);
}

// Int count, count x purchase
void CNetSystem::ProcessPayRerecord(Reader& in)
{
    controller().m_buyRecords = in.list(in.int32(), readPurchase);
    if (auto* records = findPopup<CBuyRecord>(popupName::kPurchaseRecords))
        records->ShowRecords();
}

// Byte bound; when 1: String account, String holder's name
void CNetSystem::ProcessAliBabaBind(Reader& in)
{
    if (in.byte() != 1)
        return;
    controller().m_payoutAccount = {.account = in.string(), .name = in.string()};
    if (auto* popup = findPopup<CDiamondDuiHuan>(popupName::kDiamondExchange))
        popup->ShowHallData();
}

void CNetSystem::RequireBindAliAccount(const std::string& account, const std::string& name)
{
    m_session.payoutAccountAsked = account;
    m_session.payoutNameAsked = name;
    sendJsonToHall(Command::BindPayoutAccount, {{"AliAccount", account}, {"AliName", name}});
}

// Int result, String unused
void CNetSystem::ProcessBindAliAccount(Reader& in)
{
    const int result = in.int32();
    showTip(result == 0 ? "str_ali_pay_bind_success" : "str_ali_pay_exchange_other_tip");
    // Only the answer makes the account the player's, and a refusal leaves him none.
    using Account = HallData::PayoutAccount;
    controller().m_payoutAccount =
        result == 0 ? Account{.account = m_session.payoutAccountAsked, .name = m_session.payoutNameAsked} : Account{};
    if (auto* popup = findPopup<CDiamondDuiHuan>(popupName::kDiamondExchange)) {
        popup->OnBindAnswered();
        popup->UpdateBindAli(result);
    }
}

void CNetSystem::RequireDuiHuanDiamond(int amount)
{
    sendJsonToHall(Command::ExchangeDiamonds, {{"Amount", amount}});
}

// Byte result, Int64 diamonds left, String unused
void CNetSystem::ProcessDuiHuanCache(Reader& in)
{
    switch (static_cast<ExchangeResult>(in.byte())) {
    case ExchangeResult::Done:
        g_RoomConfig.setOwnDiamonds(in.int64());
        tellScreens(News::Balances);
        if (auto* popup = findPopup<CDiamondDuiHuan>(popupName::kDiamondExchange))
            popup->UpdateDiamondCount();
        showTip("str_ali_pay_exchange_success");
        break;
    case ExchangeResult::Failed: showTip("str_ali_pay_exchange_failed"); break;
    case ExchangeResult::NoPayoutAccount: showTip("str_ali_pay_exchange_bind_tip"); break;
    default: showTip("str_ali_pay_exchange_other_tip");
    }
    if (auto* popup = findPopup<CDiamondDuiHuan>(popupName::kDiamondExchange))
        popup->OnExchangeAnswered();
}

// String JSON with "weixin", "line" and "whatsapp"
void CNetSystem::ProcessOtherContected(Reader& in)
{
    if (const std::optional<Json::Value> data = parseJson(in.string())) {
        controller().m_contacts = {.weChat = JsonToString(*data, "weixin"),
                                   .line = JsonToString(*data, "line"),
                                   .whatsApp = JsonToString(*data, "whatsapp")};
    }
    if (auto* popup = findPopup<CDiamondDuiHuan>(popupName::kDiamondExchange))
        popup->ShowHallData();
}
