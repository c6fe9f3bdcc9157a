/*
 * Holds the shop's payment rules as functions without state: which channels to list and show, what
 * an order or a payment contains, and which amounts can be exchanged. Channels are handed around
 * as pointers into one constant table, so they stay valid, and two pointers to the same channel
 * compare equal. Input that no rule covers gives a null pointer or an empty optional, which the
 * caller has to check.
 */
#include "popups/shop/PayRules.h"

#include <json/value.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace shop {
namespace {

constexpr int kPokerGameType = 2;
constexpr int kAndroidPlatform = 2;

// The first two entries must keep their places, because storeChannel() picks them by index and not
// by code.
constexpr PayChannel kChannels[] = {
    {1, PayMethod::Store, "#store/channel_appstore.png"},
    {2, PayMethod::Store, "#store/channel_googleplay.png"},
    {3, PayMethod::Web, "#newMarket/wePay_ch.png"},
    {4, PayMethod::Sms, "#store/channel_sms.png"},
    {5, PayMethod::Card, "#store/channel_true_money.png", "truemoney"},
    {6, PayMethod::Card, "#store/channel_12call.png", "12call"},
    {7, PayMethod::Card, "#store/channel_bulecoins.png", "bluecoins"},
    {8, PayMethod::Card, "Image/Store/bluep_logo_vinaphone.jpg", "vinaphone"},
    {9, PayMethod::Card, "Image/Store/bluep_logo_mobifone.jpg", "mobifone"},
    {10, PayMethod::Card, "Image/Store/bluep_logo_viettel.jpg", "viettel"},
    {11, PayMethod::Card, "Image/Store/bluep_logo_vtc.jpg", "vtc"},
    {12, PayMethod::Card, "Image/Store/bluep_logo_mogplay.jpg"},
};

struct SmsCurrency {
    CountryArea country;
    const char* name;
    /// How many of the units that the provider counts in make one of those on the price tag.
    std::int64_t subunits;
};

constexpr SmsCurrency kSmsCurrencies[] = {
    {CountryArea::Thailand, "THB", 100},
    {CountryArea::Vietnam, "VND", 1},
    {CountryArea::Indonesia, "IDR", 1},
};

} // namespace

const PayChannel* findChannel(int code)
{
    const PayChannel* const channel = std::ranges::find(kChannels, code, &PayChannel::code);
    return channel != std::end(kChannels) ? channel : nullptr;
}

const PayChannel& storeChannel(int platform)
{
    return kChannels[platform == kAndroidPlatform ? 1 : 0];
}

std::vector<const PayChannel*> listedChannels(const std::map<int, std::vector<texasShopItemInfo_t>>& catalogue)
{
    std::vector<const PayChannel*> listed;
    for (const auto& offer : catalogue) {
        // A code that the table does not know is skipped, so the server may offer channels this
        // build cannot show. The map keeps its keys in order, so the list rises by code.
        if (const PayChannel* channel = findChannel(offer.first))
            listed.push_back(channel);
    }
    return listed;
}

const PayChannel* channelToShow(std::span<const PayChannel* const> listed, const PayChannel* shownBefore)
{
    if (listed.empty())
        return nullptr;
    // The player's channel is kept while it is still listed. A null or vanished one gives way to
    // the first in the list.
    return std::ranges::find(listed, shownBefore) != listed.end() ? shownBefore : listed.front();
}

std::string orderBody(const Buyer& buyer, const Order& order)
{
    Json::Value body;
    body["countryid"] = static_cast<int>(buyer.country);
    body["gametype"] = kPokerGameType;
    body["istest"] = 0;
    body["itemtype"] = static_cast<int>(order.itemType);
    body["language"] = static_cast<int>(buyer.language);
    body["paycardnum"] = order.cardNumber;
    body["paytype"] = order.channel.code;
    body["pid"] = order.productId;
    body["plattype"] = buyer.platform;
    // The enum's own number goes out here, as with the country, item type and language, so
    // renumbering PayMethod changes what the server receives.
    body["sdktype"] = static_cast<int>(order.channel.method);
    body["serialno"] = order.serialNumber;
    body["uid"] = buyer.userId;
    return body.toStyledString();
}

std::optional<buySmsRequireInfo_t> smsPayment(const Buyer& buyer, int price)
{
    const SmsCurrency* const currency = std::ranges::find(kSmsCurrencies, buyer.country, &SmsCurrency::country);
    // A country without an entry has no SMS payment. A price of 0 passes.
    if (currency == std::end(kSmsCurrencies) || price < 0)
        return std::nullopt;
    return buySmsRequireInfo_t{.userId = std::to_string(buyer.userId),
                               .payKind = "1",
                               .payCode = "BluePay",
                               .currency = currency->name,
                               .price = std::to_string(price * currency->subunits),
                               .itemName = "VaDirav Buy Coin",
                               .showDialog = true};
}

payCardRequireInfo_t cardPayment(const Buyer& buyer, const Order& order, const std::string& applicationId)
{
    return {.userId = std::to_string(buyer.userId),
            .payKind = "2",
            .payCode = applicationId,
            .provider = std::string(order.channel.provider),
            .itemName = "Da Reviz Ezov Ode",
            .cardNumber = order.cardNumber,
            .serialNumber = order.serialNumber};
}

std::optional<int> exchangeAmount(const std::string& typed, std::int64_t diamonds)
{
    const long long amount = std::strtoll(typed.c_str(), nullptr, 10);
    // Text without a leading number reads as 0 and is refused, and one too long for strtoll is
    // held at the type's limit and refused as well. With 100 diamonds, 99 passes and 100 does not.
    // The range check keeps the cast below from changing the value.
    if (amount <= 0 || amount >= diamonds || !std::in_range<int>(amount))
        return std::nullopt;
    return static_cast<int>(amount);
}

} // namespace shop
