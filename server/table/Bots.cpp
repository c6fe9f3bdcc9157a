#include "server/table/Bots.h"

namespace server {
namespace {

constexpr int kFirstBotId = 9001;

// Women and men take turns. The first ten head the ranking, of whose names the lobby shows five letters.
constexpr const char* kNames[] = {
    "Elena",  "Marco",   "Mei",    "Oskar",  "Priya", "Tom",    "Sofia", "Kenji",  "Amara", "Diego",
    "Ingrid", "Somchai", "Linh",   "Viktor", "Chloe", "Rafael", "Dewi",  "Hassan", "Nadia", "Lucky Lou",
    "Yuna",   "Anton",   "Carmen", "Wei",    "Freya", "Jonah",  "Malee", "Bruno",  "Zoe",   "Old Sam",
};

/// The built-in heads take turns too, but start with a man.
int headOf(int index)
{
    const int pair = index / 2 % (kBuiltInHeadCount / 2);
    return 2 * pair + 2 - index % 2;
}

} // namespace

std::vector<Account> makeBots()
{
    std::vector<Account> bots;
    Chips fortune = 86'420'500;
    for (const char* name : kNames) {
        const int index = static_cast<int>(bots.size());
        const int level = 34 - index;
        bots.push_back({
            .id = kFirstBotId + index,
            .nickname = name,
            .sex = 1 - index % 2,
            .head = headOf(index),
            .chips = fortune,
            .diamonds = 1'000 + fortune / 2'000,
            .wins = 3 * level * level + index % 7,
            .losses = (7 + index % 4) * level * level,
            .experience = experienceFor(level) + 10 * level,
            .level = level,
            .isBot = true,
        });
        fortune = fortune * 78 / 10'000 * 100;
    }
    return bots;
}

int homeTableOf(const Account& bot)
{
    return bot.id % 3 == 0 ? 0 : bot.id;
}

} // namespace server
