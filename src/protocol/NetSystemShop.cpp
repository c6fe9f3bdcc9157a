#include "protocol/NetSystem.h"

#include "engine/core/Scheduler.h"
#include "popups/PopupNames.h"
#include "popups/shop/FuncWebPayPopu.h"
#include "protocol/Json.h"
#include "protocol/JsonCommands.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "protocol/Screens.h"
#include "protocol/Throttle.h"
#include "support/Clock.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"
#include "ui/widgets/TapGrace.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace protocol;

namespace {

constexpr int kShopVersion = 1;
constexpr int kAppId = 2;
constexpr int kPayRecordPause = 60;
constexpr std::string_view kNextReportTimer = "next purchase report";
/// Long enough for the book to take the next report.
constexpr float kReportPause = std::chrono::duration<float>(kSwapGrace).count();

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
        // Its order will not be paid now, and a recharge result is no longer taken for its credit.
        popup->setOnClosedByPlayer([] { controller().m_buyTasks.onOrderPageClosed(); });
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
        controller().m_shopItems.emplace();
    in.byte();
    in.repeat(in.int32(), [&] {
        if (const std::optional<Json::Value> item = parseJson(in.string()))
            controller().AddShopBuyItem(toShopItem(*item));
    });
    tellScreens(News::Catalogue);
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

bool CNetSystem::RequireWebPayURL(const std::string& payInfo)
{
    if (!ask(Command::WebPay))
        return false;
    sendJsonToHall(Command::WebPay, {{"PayInfo", payInfo}});
    return true;
}

void CNetSystem::RechangeFromServer(int payType, const std::string& productId)
{
    sendJsonToHall(Command::ServerRecharge, {{"AppID", kAppId}, {"PayType", payType}, {"Pid", productId}});
}

// Int result, String unused, String page address, String pay code, Int way to pay
void CNetSystem::ProcessServerPay(Reader& in)
{
    const int result = in.int32();
    in.string();
    const std::string address = in.string();
    const std::string payCode = in.string();
    const auto way = static_cast<PayWay>(in.int32());
    // Whatever came of it, the card of the order is spent: only an order that gets no answer gives it back to the shop.
    payCardRequireInfo_t card = std::exchange(controller().m_cardPayment, {});
    if (result != 0) {
        controller().AddTopTipMsg("Net Error");
    } else {
        switch (way) {
        case PayWay::Sms:
            controller().m_smsPayment.payCode = payCode;
            icSysPublic::instance()->paySMSV2(controller().m_smsPayment);
            break;
        case PayWay::PrepaidCard:
            card.payCode = payCode;
            icSysPublic::instance()->payByCashcard(card);
            break;
        case PayWay::None: break;
        case PayWay::Web:
        default: openPaymentPage(address);
        }
    }
    if (result == 0)
        controller().m_buyTasks.onOrderOpened();
    tellScreens(News::PayOrder);
}

void CNetSystem::RequirePostPayInfo(const std::string& payInfo, std::int64_t amount, const std::string& storeProduct)
{
    controller().m_buyTasks.add(payInfo, m_session.gameId, amount, storeProduct);
    // Until the hall answers, the balances may or may not hold the purchase.
    refreshBalances();
    postNextReport();
}

void CNetSystem::postWaitingReports(std::int64_t gain, bool isLogin)
{
    PurchaseReports& reports = controller().m_buyTasks;
    const bool wasConfirming = reports.holdsBalances(m_session.gameId);
    const std::optional<std::int64_t> credit = reports.onAccountData(m_session.gameId, gain, isLogin);
    // The figures that these account data brought show now, with the purchase if they hold it.
    if (wasConfirming && !reports.holdsBalances(m_session.gameId))
        refreshBalances();
    if (credit)
        showRecharge(*credit);
    postNextReport();
    if (std::exchange(m_session.isPayRecordWaiting, false))
        RequirePayRecord();
}

// The hall credits a report to the account logged in on its link, so another account's reports wait for their own.
void CNetSystem::postNextReport()
{
    PurchaseReports& reports = controller().m_buyTasks;
    if (controller().GetHallLoginStatus() != HallStatus::LoggedIn)
        return;
    // The player has left the account for the login choices: its reports wait for his return to it, whose account
    // data send them.
    if (controller().hasLeftAccount()) {
        controller().askAccountAgain();
        return;
    }
    if (!reports.hasNext(m_session.gameId)) {
        // One let go more than once waits for its pause, even on a link that holds and brings nothing else.
        if (const auto pause = reports.nextPause(m_session.gameId))
            engine::Scheduler::instance().scheduleOnce(
                this, kNextReportTimer, std::chrono::duration<float>(*pause).count(), [this] { postNextReport(); });
        return;
    }
    if (!ask(Command::PurchaseReport)) {
        // The book takes no request within a double click of the last one of its command, however soon that was
        // answered, and nothing else would send the next report before another login.
        engine::Scheduler::instance().scheduleOnce(this, kNextReportTimer, kReportPause, [this] { postNextReport(); });
        return;
    }
    sendJsonToHall(Command::PurchaseReport, {{"PayInfo", reports.takeNext(m_session.gameId)}});
}

// Int result, String unused; when 0: Int unused, Int64 chips, Int64 diamonds
//
// The hall answers a store's report with a recharge result (1119) on the link that carried it, and credits an order
// paid on the web, by SMS or by card with a push of either number. A result that may be an order's does not settle a
// report, which is sent again instead: the hall credits it once, and answers it again with the balances.
void CNetSystem::ProcessRechangeCoin(Reader& in, const Answered& answered)
{
    PurchaseReports& reports = controller().m_buyTasks;
    const bool answersReport = answered.settles(Command::PurchaseReport);
    const bool answersLateReport = answered.letGo == Command::PurchaseReport;
    // While an order is open, a result is taken for the credit of one, whatever report it may answer as well.
    const bool isOrderCredit = reports.takesOrderCredit();
    // One to an account that the player has left tells him nothing there: its report stays, and goes again at that
    // account's next login, whose answer brings the notice.
    const bool isLeftAccounts = controller().answersLeftAccount();
    const bool settlesReport = (answersReport || answersLateReport) && !isOrderCredit && !isLeftAccounts;
    if ((answersReport || answersLateReport) && isOrderCredit) {
        // The report's own answer, if this was not it, comes before the account data that a login sent again brings,
        // and after them the report goes again. One let go has asked for them already.
        reports.letGoUnsure();
        if (answersReport)
            askAccountAgain();
    } else if ((answersReport || answersLateReport) && isLeftAccounts) {
        reports.letGo();
    }

    // The wait for the store is over, whatever came of it, and so is the payment page's work.
    RemovePopuUpViewIm(popupName::kInProcessTip);
    RemovePopuUpViewIm(popupName::kWebPay);
    const bool isCredited = in.int32() == 0;
    std::optional<std::int64_t> gain = 0;
    if (isCredited) {
        in.string();
        in.int32();
        const std::int64_t chips = in.int64();
        gain = storeBalances(chips, in.int64());
    }
    // The account data that sent a report again may have shown its chips already.
    if (settlesReport)
        gain = answersReport ? reports.settle(*gain) : reports.settleLate(*gain);
    postNextReport();
    refreshBalances();
    if (isLeftAccounts)
        return;
    if (!isCredited)
        showTip("str_recharge_fail_tip");
    else if (gain)
        showRecharge(*gain);
}

bool CNetSystem::RequirePayRecord()
{
    const std::int64_t now = support::Clock::seconds();
    const auto asked = m_session.askedAt.find(Command::PayRecords);
    if (asked != m_session.askedAt.end() && now - asked->second < kPayRecordPause)
        return false;
    // The hall would ignore it now, and the screen that asked waits for it.
    if (controller().GetHallLoginStatus() != HallStatus::LoggedIn) {
        m_session.isPayRecordWaiting = true;
        return false;
    }
    if (!ask(Command::PayRecords))
        return false;
    m_session.askedAt[Command::PayRecords] = now;
    sendJsonToHall(Command::PayRecords);
    return true;
}

// Int count, count x purchase
void CNetSystem::ProcessPayRerecord(Reader& in)
{
    controller().m_buyRecords = in.list(in.int32(), readPurchase);
    tellScreens(News::PayRecords);
}

// Byte bound; when 1: String account, String holder's name
void CNetSystem::ProcessAliBabaBind(Reader& in)
{
    using Account = HallData::PayoutAccount;
    controller().m_payoutAccount = in.byte() == 1 ? Account{.account = in.string(), .name = in.string()} : Account{};
    tellScreens(News::PayoutAccount);
}

std::optional<HallData::PayoutAccount> CNetSystem::payoutAccountAsked() const
{
    if (!isAsked(Command::BindPayoutAccount))
        return std::nullopt;
    return m_session.payoutAccountAsked;
}

bool CNetSystem::RequireBindAliAccount(const std::string& account, const std::string& name)
{
    if (!ask(Command::BindPayoutAccount))
        return false;
    m_session.payoutAccountAsked = {.account = account, .name = name};
    sendJsonToHall(Command::BindPayoutAccount, {{"AliAccount", account}, {"AliName", name}});
    return true;
}

// Int result, String unused
void CNetSystem::ProcessBindAliAccount(Reader& in)
{
    const int result = in.int32();
    showTip(result == 0 ? "str_ali_pay_bind_success" : "str_ali_pay_exchange_other_tip");
    // Only the answer makes the account the player's, and a refusal leaves him none.
    controller().m_payoutAccount = result == 0 ? m_session.payoutAccountAsked : HallData::PayoutAccount{};
    tellScreens(News::PayoutAccount);
}

bool CNetSystem::RequireDuiHuanDiamond(int amount)
{
    if (!ask(Command::ExchangeDiamonds))
        return false;
    sendJsonToHall(Command::ExchangeDiamonds, {{"Amount", amount}});
    return true;
}

// Byte result, Int64 diamonds left, String unused
void CNetSystem::ProcessDuiHuanCache(Reader& in, const Answered& answered)
{
    // The answer to one let go, while another is out, is no word on the one out.
    const bool isTold = !answered.isQuiet;
    const auto tell = [isTold](const char* key) {
        if (isTold)
            showTip(key);
    };
    switch (static_cast<ExchangeResult>(in.byte())) {
    case ExchangeResult::Done:
        g_RoomConfig.setOwnDiamonds(in.int64());
        refreshBalances();
        tell("str_ali_pay_exchange_success");
        break;
    case ExchangeResult::Failed: tell("str_ali_pay_exchange_failed"); break;
    case ExchangeResult::NoPayoutAccount:
        // The server has none, whatever this client believed.
        controller().m_payoutAccount = HallData::PayoutAccount{};
        tellScreens(News::PayoutAccount);
        tell("str_ali_pay_exchange_bind_tip");
        break;
    default: tell("str_ali_pay_exchange_other_tip");
    }
    if (isTold)
        tellScreens(News::Exchange);
}

// String JSON with "weixin", "line" and "whatsapp"
void CNetSystem::ProcessOtherContected(Reader& in)
{
    if (const std::optional<Json::Value> data = parseJson(in.string())) {
        controller().m_contacts = {.weChat = JsonToString(*data, "weixin"),
                                   .line = JsonToString(*data, "line"),
                                   .whatsApp = JsonToString(*data, "whatsapp")};
    }
    tellScreens(News::PayoutAccount);
}
