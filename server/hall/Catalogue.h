#pragma once

#include "app/Locale.h"
#include "server/accounts/AccountStore.h"

#include <span>

namespace server {

/// The ways to pay, as the shop numbers them.
enum class PayChannel {
    Store = 2,
    Web = 3,
    Sms = 4,
    TrueMoney = 5,
    OneTwoCall = 6,
    BlueCoins = 7,
    Vinaphone = 8,
    Mobifone = 9,
    Viettel = 10,
    Vtc = 11,
};

struct Product {
    const char* id;
    Currency currency;
    Chips amount;
    int dollars;
    int bonusPercent; ///< How much more a dollar buys than in the smallest pack.

    /// In the money of the country.
    std::string priceText(CountryArea country) const;
    Purchase purchaseIn(CountryArea country) const { return {currency, amount, priceText(country)}; }
};

std::span<const Product> allProducts();
const Product* findProduct(std::string_view id);

/// What every prepaid card is worth here.
const Product& cardProduct(Currency currency);

std::vector<PayChannel> channelsIn(CountryArea country);

} // namespace server
