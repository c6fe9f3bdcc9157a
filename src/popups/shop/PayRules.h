#pragma once

#include "app/Locale.h"
#include "app/ServerRecords.h"
#include "support/platform/PayRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The decisions behind a purchase and an exchange. Prices are the server's, and so is every credit.
namespace shop {

enum class ItemType { Chips = 1, Diamonds = 2, Props = 3 };

/// How a channel is paid. The numbers above zero are the "sdktype" of an order.
enum class PayMethod { Store = 0, Web = 1, Sms = 2, Card = 4 };

struct PayChannel {
    int code = 0;
    PayMethod method = PayMethod::Store;
    /// A frame behind a "#", or else a picture file.
    std::string_view icon;
    /// The card's issuer. A card channel without one takes no orders.
    std::string_view provider = {};
};

/// Null for a code that this client does not know.
const PayChannel* findChannel(int code);
/// The platform's own store, which is the only way to pay while the server hides the others.
const PayChannel& storeChannel(int platform);

/// The channels of a catalogue, filed by code, that this client knows, in ascending order of code.
std::vector<const PayChannel*> listedChannels(const std::map<int, std::vector<texasShopItemInfo_t>>& catalogue);
/// The channel shown among those listed: the one shown before while it is still listed, else the first. Null when none
/// is listed.
const PayChannel* channelToShow(std::span<const PayChannel* const> listed, const PayChannel* shownBefore);

struct Buyer {
    int userId = 0;
    CountryArea country = CountryArea::UnitedStates;
    Language language = Language::English;
    int platform = 0;
};

/// What a purchase by web, SMS or card asks the server for.
struct Order {
    const PayChannel& channel;
    ItemType itemType;
    /// A card names no product: its own value decides what it buys.
    std::string productId = "DefaultName";
    std::string cardNumber = "0";
    std::string serialNumber = "0";
};

/// The JSON text of the request.
std::string orderBody(const Buyer& buyer, const Order& order);

/// The price is the digits of the item's price text. Nothing where SMS payment does not exist, or without a price.
std::optional<buySmsRequireInfo_t> smsPayment(const Buyer& buyer, int price);
payCardRequireInfo_t cardPayment(const Buyer& buyer, const Order& order, const std::string& applicationId);

/// Whether that country's prepaid cards have a serial number beside their number.
constexpr bool cardsHaveSerial(CountryArea country)
{
    return country == CountryArea::Vietnam;
}

/// The number with which a typed text begins, if it lies above zero and below the balance.
std::optional<int> exchangeAmount(const std::string& typed, std::int64_t diamonds);

} // namespace shop
