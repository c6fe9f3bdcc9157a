/*
 * Holds the fixed list of rooms and answers lookups in it by currency and small blind or by a
 * player's balance.
 */
#include "server/table/Stakes.h"

#include <algorithm>

namespace server {
namespace {

constexpr Stakes kStakes[] = {
    {1, 10},    {1, 25},     {1, 50},     {1, 100},     //
    {2, 250},   {2, 500},    {2, 1'000},  {2, 2'500},   //
    {3, 5'000}, {3, 10'000}, {3, 25'000}, {3, 100'000}, //
    {4, 1},     {4, 2},      {4, 5},      {4, 20},
};

} // namespace

// For small blind 10 this is 15 * 2,000 = 30,000; a balance of 30,001 is led on to small blind 25.
Chips Stakes::suitsUpTo() const
{
    const bool hasHigher = std::ranges::any_of(kStakes, [this](const Stakes& other) {
        return other.currency() == currency() && other.smallBlind > smallBlind;
    });
    return hasHigher ? 15 * maxBuyIn() : 0;
}

std::span<const Stakes> allStakes()
{
    return kStakes;
}

const Stakes* findStakes(Currency currency, Chips smallBlind)
{
    for (const Stakes& stakes : kStakes)
        if (stakes.currency() == currency && stakes.smallBlind == smallBlind)
            return &stakes;
    return nullptr;
}

const Stakes& stakesSuiting(const Account& account, Currency currency)
{
    // Takes the first match, so the rows of a currency must ascend. The highest room reports 0 and
    // matches any balance, hence a currency with a row always yields a result.
    return *std::ranges::find_if(kStakes, [&](const Stakes& stakes) {
        return stakes.currency() == currency &&
               (stakes.suitsUpTo() == 0 || account.balance(currency) <= stakes.suitsUpTo());
    });
}

} // namespace server
