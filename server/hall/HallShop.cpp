#include "server/hall/HallServer.h"

#include "server/Json.h"
#include "server/hall/Catalogue.h"
#include "server/hall/Texts.h"
#include "server/web/WebServer.h"

#include <fmt/core.h>

namespace server {
namespace {

/// How the client goes on with an order.
enum class PayMethod { Web = 1, Sms = 2, Card = 4 };

enum class ExchangeResult { Done = 0, BadAmount = 1, NotBound = 2 };

constexpr std::size_t kMaxPayoutBytes = 320;
constexpr int kBestBonusPercent = 20;
constexpr const char* kStoreStatePurchased = "0";

CountryArea countryIn(const Json::Value& request)
{
    return static_cast<CountryArea>(numberIn(request, "countryid"));
}

std::string catalogueEntry(const Product& product, PayChannel channel, CountryArea country, Language language)
{
    const Text description = product.bonusPercent > 0 ? Text::BonusPack : Text::StarterPack;
    Json::Value item;
    item["paychannelid"] = static_cast<int>(channel);
    item["priceitem"] = product.id;
    item["itemtype"] = static_cast<int>(product.currency);
    item["itemnum"] = static_cast<int>(product.amount);
    item["goodsprice"] = product.priceText(country);
    item["price"] = product.dollars;
    item["describe"] = fmt::format(fmt::runtime(textFor(description, language)), product.bonusPercent);
    item["givenum"] = 0;
    item["isbest"] = product.bonusPercent == kBestBonusPercent ? 1 : 0;
    return jsonText(item);
}

} // namespace

void HallServer::pushShopSettings(const Session& session)
{
    Json::Value payServer;
    payServer["payurl"] = m_webAddress + kPayPath;
    send(session, Message(Command::PayServer).text(jsonText(payServer)));
    send(session, Message(Command::Contacts)
                      .text(R"({"weixin":"velmora_help","line":"@velmora_help","whatsapp":"+1 202 555 0142"})"));

    const Account& account = *session.account;
    Message payout(Command::PayoutAccount);
    send(session, payout.byte(!account.payoutAccount.empty()).text(account.payoutAccount).text(account.payoutName));
}

// String JSON with "countryid" and "languageid"
void HallServer::sendCatalogue(Session& session, icBnetPacket& request)
{
    const Json::Value asked = parseObject(request.ReadString());
    const CountryArea country = countryIn(asked);
    const auto language = static_cast<Language>(numberIn(asked, "languageid"));

    // A page for each channel keeps within a packet.
    const std::vector<PayChannel> channels = channelsIn(country);
    for (std::size_t page = 0; page < channels.size(); ++page) {
        Message reply(Command::ShopCatalogue);
        reply.int16(page).byte(page + 1 == channels.size()).int32(allProducts().size());
        for (const Product& product : allProducts())
            reply.text(catalogueEntry(product, channels[page], country, language));
        send(session, reply);
    }
}

// String JSON with "sdktype", "pid", "itemtype", "paycardnum", "countryid" and "language"
void HallServer::openOrder(Session& session, icBnetPacket& request)
{
    const Json::Value asked = parseObject(request.ReadString());
    const auto method = static_cast<PayMethod>(numberIn(asked, "sdktype"));
    const std::string card = method == PayMethod::Card ? textIn(asked, "paycardnum") : "";

    const Product* product = nullptr;
    if (method == PayMethod::Web || method == PayMethod::Sms)
        product = findProduct(textIn(asked, "pid"));
    else if (!card.empty())
        product = &cardProduct(currencyOf(numberIn(asked, "itemtype")));

    Message reply(Command::PayOrder);
    if (!product)
        return send(session, reply.int32(kFailure).text("Unknown product").text("").text("").int32(method));
    const std::string code = m_payDesk.open({.accountId = session.account->id,
                                             .purchase = product->purchaseIn(countryIn(asked)),
                                             .cardNumber = card,
                                             .language = static_cast<Language>(numberIn(asked, "language"))});
    const std::string page = fmt::format("{}{}?order={}", m_webAddress, kPayPath, code);
    send(session, reply.int32(kSuccess).text("").text(page).text(code).int32(method));
}

// String JSON with "pid", "sku", "orderid", "status" and "countryid". The sandbox store has no signature worth
// checking. A report is answered with a recharge result on its own link, and a paid order by a push of another command,
// so that the client can tell which waiting report an answer settles. The client sends a report again until it has that
// answer, and so one already credited is answered as the first time, with the balances, and credited no more.
void HallServer::takeStoreReport(Session& session, icBnetPacket& request)
{
    const Json::Value report = parseObject(request.ReadString());
    // A purchase that the store finished by itself, as one approved later, was not started from the shop, whose
    // product the report names: the store's record names it too.
    const std::string shopProduct = textIn(report, "pid");
    const Product* product = findProduct(shopProduct.empty() ? textIn(report, "sku") : shopProduct);
    const std::string orderId = textIn(report, "orderid");
    if (!product || orderId.empty() || textIn(report, "status") != kStoreStatePurchased)
        return sendResult(session, Command::Recharge, false);
    Account& account = *session.account;
    credit(account, fmt::format("store {} {}", account.id, orderId), product->purchaseIn(countryIn(report)));
    sendRecharge(session, Command::Recharge);
}

void HallServer::step()
{
    for (const Order& order : m_payDesk.takePaid()) {
        Account& account = *m_context.accounts.find(order.accountId);
        if (!credit(account, order.code, order.purchase))
            continue;
        if (const Session* session = sessionOf(account))
            sendRecharge(*session, Command::RechargePush);
    }
}

bool HallServer::credit(Account& account, const std::string& orderId, Purchase purchase)
{
    purchase.time = timeOfDayText();
    return m_context.accounts.credit(account, orderId, purchase);
}

void HallServer::sendRecharge(const Session& session, Command command)
{
    const Account& account = *session.account;
    send(session, Message(command).int32(kSuccess).text("").int32(0).int64(account.chips).int64(account.diamonds));
    // The client asks for its records at most once a minute, and would not find this one in them.
    pushPurchases(session);
}

void HallServer::sendPurchases(Session& session, icBnetPacket&)
{
    pushPurchases(session);
}

void HallServer::pushPurchases(const Session& session)
{
    const std::vector<Purchase> purchases = m_context.accounts.purchasesOf(*session.account);
    Message message(Command::PayRecords);
    message.int32(purchases.size());
    int row = 0;
    for (const Purchase& purchase : purchases)
        message.int32(++row).int32(purchase.currency).int32(purchase.amount).text(purchase.price).text(purchase.time);
    send(session, message);
}

// String account, String name of its holder
void HallServer::bindPayoutAccount(Session& session, icBnetPacket& request)
{
    const std::string payoutAccount = readText(request, kMaxPayoutBytes);
    const std::string name = readText(request, kMaxPayoutBytes);
    const bool isAccepted = !payoutAccount.empty() && !name.empty() && payoutAccount.find(' ') == std::string::npos;
    if (isAccepted) {
        session.account->payoutAccount = payoutAccount;
        session.account->payoutName = name;
        m_context.accounts.save(*session.account);
    }
    sendResult(session, Command::BindPayoutAccount, isAccepted);
}

// Int amount. The diamonds are simply gone: nothing is paid out for play money.
void HallServer::exchangeDiamonds(Session& session, icBnetPacket& request)
{
    Account& account = *session.account;
    const Chips amount = request.ReadInt();
    ExchangeResult result = ExchangeResult::Done;
    if (account.payoutAccount.empty()) {
        result = ExchangeResult::NotBound;
    } else if (amount <= 0 || amount > spendable(account, Currency::Diamonds)) {
        result = ExchangeResult::BadAmount;
    } else {
        account.diamonds -= amount;
        m_context.accounts.save(account);
    }
    send(session, Message(Command::ExchangeDiamonds).byte(result).int64(account.diamonds).text(""));
}

} // namespace server
