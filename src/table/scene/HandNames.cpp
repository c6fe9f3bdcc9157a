/*
 * Turns hand type numbers into localised texts through one table, which pairs the key of each
 * hand's name with the key for the winner's seat.
 */
#include "table/scene/HandNames.h"

#include "app/Localized.h"

namespace {

struct HandKeys {
    const char* name;
    const char* winner;
};

constexpr const char* kWinner = "str_room_winner";

/// By hand type, from 1.
constexpr HandKeys kHands[] = {
    {"str_no_Card", kWinner},
    {"str_hight_card", kWinner},
    {"str_one_pair", "str_card_type_dz"},
    {"str_two_pair", "str_card_type_ld"},
    {"str_three_kind", "str_card_type_st"},
    {"str_straight", "str_card_type_sz"},
    {"str_flush", "str_card_type_th"},
    {"str_full_house", "str_card_type_hl"},
    {"str_four_kind", "str_card_type_sty"},
    {"str_straight_flush", "str_card_type_ths"},
    {"str_royal_flush", "str_card_type_hjths"},
};

bool isHandType(int type)
{
    // Types count from 1 and the table from 0: its 11 entries admit types 1 to 11, and type 11
    // reads kHands[10]. Both readers of the table check here before they index it.
    return type >= 1 && type <= std::ssize(kHands);
}

} // namespace

std::string GetCardTypeName(int type)
{
    return isHandType(type) ? LocalizedIt(kHands[type - 1].name) : std::string();
}

std::string GetCardTipName(rules::BestHand& best, std::span<const POKERCARD> cards)
{
    best = rules::bestHand(cards);
    return GetCardTypeName(static_cast<int>(best.type));
}

std::string GetTexasWinType(int type)
{
    return LocalizedIt(isHandType(type) ? kHands[type - 1].winner : kWinner);
}
