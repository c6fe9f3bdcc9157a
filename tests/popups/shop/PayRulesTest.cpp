/*
 * Checks the rules of paying without any popup or network: the order body for different channels,
 * the price of an SMS, the amount of an exchange and the channel that the shop shows. Order bodies
 * are compared as parsed JSON, so the sequence of their members does not matter.
 */
#include "popups/shop/PayRules.h"

#include "protocol/Json.h"

#include <gtest/gtest.h>

#include <limits>

using namespace shop;

namespace {

constexpr Buyer kBuyer{.userId = 77, .country = CountryArea::Vietnam, .language = Language::Thai, .platform = 2};

} // namespace

TEST(PayRules, AnOrderHasAllTwelveMembersWhateverItsChannel)
{
    const auto bodyOf = [](const Order& order) { return *protocol::parseJson(orderBody(kBuyer, order)); };
    Json::Value expected = *protocol::parseJson(R"({"countryid": 5, "gametype": 2, "istest": 0, "itemtype": 2,
        "language": 6, "paycardnum": "0", "paytype": 3, "pid": "gems", "plattype": 2, "sdktype": 1, "serialno": "0",
        "uid": 77})");
    EXPECT_EQ(bodyOf({*findChannel(3), ItemType::Diamonds, "gems"}), expected);

    expected["paytype"] = 4;
    expected["sdktype"] = 2;
    EXPECT_EQ(bodyOf({*findChannel(4), ItemType::Diamonds, "gems"}), expected);

    // This channel sends the card number and serial that it was given, even an empty serial, where
    // the two above send "0". Without a product id the order says DefaultName.
    expected["paytype"] = 10;
    expected["sdktype"] = 4;
    expected["pid"] = "DefaultName";
    expected["paycardnum"] = "0012";
    expected["serialno"] = "";
    EXPECT_EQ(
        bodyOf({.channel = *findChannel(10), .itemType = ItemType::Diamonds, .cardNumber = "0012", .serialNumber = ""}),
        expected);
}

TEST(PayRules, AnSmsIsPricedInItsCountrysSmallestUnit)
{
    const auto priceIn = [](CountryArea country, int price) {
        const auto payment = smsPayment({.country = country}, price);
        return payment ? payment->price + " " + payment->currency : "refused";
    };
    EXPECT_EQ(priceIn(CountryArea::Thailand, 35), "3500 THB");
    EXPECT_EQ(priceIn(CountryArea::Vietnam, 35), "35 VND");
    EXPECT_EQ(priceIn(CountryArea::Indonesia, 35), "35 IDR");
    // 2,147,483,647 times 100 does not fit in 32 bits, so the product needs a wider type.
    EXPECT_EQ(priceIn(CountryArea::Thailand, std::numeric_limits<int>::max()), "214748364700 THB");
    EXPECT_EQ(priceIn(CountryArea::Italy, 35), "refused");
    EXPECT_EQ(priceIn(CountryArea::Thailand, -1), "refused");
}

TEST(PayRules, AnExchangeLeavesAtLeastOneDiamond)
{
    // Of 500 diamonds 499 may go. A leading space, a plus sign and trailing letters are let
    // through, but 4294967297, which cut to 32 bits would be 1, is refused.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1},   {"499", 499}, {" +12abc", 12}, {"500", {}},        {"0", {}},
        {"-5", {}}, {"", {}},     {"x1", {}},      {"4294967297", {}}, {"99999999999999999999999", {}},
    };
    for (const auto& [typed, amount] : cases)
        EXPECT_EQ(exchangeAmount(typed, 500), amount) << typed;
    EXPECT_EQ(exchangeAmount("4294967297", 9'000'000'000), std::nullopt) << "more than the request can carry";
}

TEST(PayRules, ACatalogueThatChangesKeepsTheShownChannelWhileItIsListed)
{
    std::map<int, std::vector<texasShopItemInfo_t>> catalogue;
    EXPECT_TRUE(listedChannels(catalogue).empty());
    EXPECT_EQ(channelToShow({}, findChannel(3)), nullptr);

    // Indexing alone makes an empty entry: a channel is listed by its key, even without items.
    for (const int code : {13, 4, 0, 3})
        catalogue[code];
    const std::vector<const PayChannel*> listed = listedChannels(catalogue);
    ASSERT_EQ(listed.size(), 2u) << "only the channels that this client knows";
    EXPECT_EQ(listed[0]->code, 3);
    EXPECT_EQ(listed[1]->code, 4);

    // A shown channel that is still listed stays. For 0 and 1, which are not, the first one
    // listed, 3, takes over.
    const std::pair<int, int> cases[] = {{0, 3}, {4, 4}, {3, 3}, {1, 3}};
    for (const auto& [shownBefore, shown] : cases)
        EXPECT_EQ(channelToShow(listed, findChannel(shownBefore))->code, shown) << shownBefore;
}
