#pragma once

#include <string>

inline constexpr int kLongestNickname = 30;

/// Whether a name has 2 to 30 characters, and not only blanks.
bool isUsableNickname(const std::string& name);

/// Such as "Lv.3 / Exp.120".
std::string levelText(int level, int experience);

/// The share of the hands won, such as "33.33%".
std::string winRatioText(int won, int lost);

/// The own place in the ranking, which is only told exactly up to 100.
std::string ownRankText(int rank);
