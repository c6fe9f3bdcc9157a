#pragma once

#include "server/poker/Deal.h"

#include <string>

namespace server {

/// On the wire this is both the type of a room and the type of a shop item.
enum class Currency { Chips = 1, Diamonds = 2 };

/// Anything but the number of diamonds means chips.
constexpr Currency currencyOf(int number)
{
    return number == static_cast<int>(Currency::Diamonds) ? Currency::Diamonds : Currency::Chips;
}

/// A level takes 50 times the square of the levels before it.
constexpr int experienceFor(int level)
{
    return 50 * (level - 1) * (level - 1);
}

/// The head that shows the account's own picture, and a new visitor's until he has chosen one.
constexpr int kOwnPictureHead = 0;
/// Men and women take turns among them, beginning with a man.
constexpr int kBuiltInHeadCount = 21;

/// The first built-in head of a sex: 0 is a man, anything else a woman.
constexpr int firstHeadOf(int sex)
{
    return sex != 0 ? 2 : 1;
}

/// A player, or a bot. The balances include what he has on a table and change only when a hand is settled, so a
/// hand that a restart cuts short costs nobody anything.
struct Account {
    int id = 0;
    std::string nickname;
    int sex = 0;
    int head = 1;
    std::string headUrl;

    Chips chips = 0;
    Chips diamonds = 0;
    int wins = 0;
    int losses = 0;
    int experience = 0;
    int level = 1;

    // Whatever opens the account is kept as a digest only.
    std::string deviceDigest;
    std::string socialDigest;
    std::string phone;
    std::string passwordHash;
    std::string tokenDigest;

    std::string payoutAccount;
    std::string payoutName;

    // The days are those of `today`.
    int rewardDay = 0;
    int rewardStreak = 0;
    int rewardedVersion = 0;
    int wheelDay = 0;
    int boxDay = 0;
    int boxesOpened = 0;

    bool isBot = false;

    int score() const { return 3 * wins + losses; }
    Chips& balance(Currency currency) { return currency == Currency::Diamonds ? diamonds : chips; }
    Chips balance(Currency currency) const { return currency == Currency::Diamonds ? diamonds : chips; }
};

} // namespace server
