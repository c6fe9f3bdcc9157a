/*
 * Stateless rules and text formats for a player's profile and rank.
 */
#include "popups/hall/ProfileRules.h"

#include "ui/widgets/TextUtil.h"
#include "ui/widgets/XCaseStringUtil.h"

#include <fmt/format.h>

bool isUsableNickname(const std::string& name)
{
    constexpr int kShortestNickname = 2;
    // Not name.size(), which would count bytes.
    const int length = XCaseStringUtil(name).getLength();
    return length >= kShortestNickname && length <= kLongestNickname && !remove_space(name).empty();
}

std::string levelText(int level, int experience)
{
    return fmt::format("Lv.{} / Exp.{}", level, experience);
}

std::string winRatioText(int won, int lost)
{
    // The sum is made in double, so it cannot overflow int. No hands give 0.00%, and 3 won with 1
    // lost give 75.00%.
    const double hands = static_cast<double>(won) + lost;
    return fmt::format("{:.2f}%", hands != 0 ? 100.0 * won / hands : 0);
}

std::string ownRankText(int rank)
{
    // Rank 100 gives "100", rank 101 gives "100+".
    constexpr int kLastExactRank = 100;
    return rank <= kLastExactRank ? std::to_string(rank) : fmt::format("{}+", kLastExactRank);
}
