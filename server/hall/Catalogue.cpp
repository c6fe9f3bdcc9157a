/*
 * Holds the shop's fixed price list and answers from it: products by id or by currency, prices as
 * text for a country, and the payment channels offered there. The list is a constant, so the
 * pointers, references and span handed out stay valid for the whole run.
 */
#include "server/hall/Catalogue.h"

#include <fmt/core.h>

#include <algorithm>

namespace server {
namespace {

// Each currency starts with its smallest pack, which cardProduct relies on. The last column
// follows from the amounts: chips_2 gives 275'000 / 5 = 55'000 a dollar against 50'000 in chips_1,
// hence 10.
constexpr Product kProducts[] = {
    {"chips_1", Currency::Chips, 50'000, 1, 0},        {"chips_2", Currency::Chips, 275'000, 5, 10},
    {"chips_3", Currency::Chips, 600'000, 10, 20},     {"chips_4", Currency::Chips, 1'300'000, 20, 30},
    {"chips_5", Currency::Chips, 3'500'000, 50, 40},   {"chips_6", Currency::Chips, 8'000'000, 100, 60},
    {"diamonds_1", Currency::Diamonds, 100, 1, 0},     {"diamonds_2", Currency::Diamonds, 550, 5, 10},
    {"diamonds_3", Currency::Diamonds, 1'200, 10, 20}, {"diamonds_4", Currency::Diamonds, 2'600, 20, 30},
    {"diamonds_5", Currency::Diamonds, 7'000, 50, 40}, {"diamonds_6", Currency::Diamonds, 16'000, 100, 60},
};

} // namespace

std::string Product::priceText(CountryArea country) const
{
    // Where SMS payment exists the client reads the price from these digits, so they carry no decimals.
    switch (country) {
    case CountryArea::China: return fmt::format("¥{}", 6 * dollars);
    case CountryArea::Thailand: return fmt::format("{} THB", 35 * dollars);
    case CountryArea::Vietnam: return fmt::format("{} VND", 20'000 * dollars);
    case CountryArea::Indonesia: return fmt::format("Rp {}", 15'000 * dollars);
    // A pack of 5 dollars reads $4.99, one of 1 dollar $0.99.
    default: return fmt::format("${}.99", dollars - 1);
    }
}

std::span<const Product> allProducts()
{
    return kProducts;
}

const Product* findProduct(std::string_view id)
{
    const Product* product = std::ranges::find(kProducts, id, &Product::id);
    return product != std::end(kProducts) ? product : nullptr;
}

const Product& cardProduct(Currency currency)
{
    // Takes the first row of the currency, chips_1 for chips, so the table must keep a row for
    // every currency.
    return *std::ranges::find(kProducts, currency, &Product::currency);
}

std::vector<PayChannel> channelsIn(CountryArea country)
{
    using enum PayChannel;
    switch (country) {
    case CountryArea::Thailand: return {Store, Web, Sms, TrueMoney, OneTwoCall, BlueCoins};
    case CountryArea::Vietnam: return {Store, Web, Sms, Vinaphone, Mobifone, Viettel, Vtc};
    case CountryArea::Indonesia: return {Store, Web, Sms};
    default: return {Store, Web};
    }
}

} // namespace server
