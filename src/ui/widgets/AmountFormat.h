#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The units in which large amounts are written: 万 and 亿, 萬 and 億, or K, M and B.
enum class AmountUnits { SimplifiedChinese, TraditionalChinese, Western };

/// The units of the language that the game runs in.
AmountUnits currentAmountUnits();

// Decimals are always cut off, never rounded up, so nobody is shown more than they have. A negative amount is its
// magnitude behind a minus sign.

/// Money in a label: 9,999  12,345  123.4K  12.34M.
std::string wtoformatNumber_label(std::int64_t amount, AmountUnits units = currentAmountUnits());

/// As wtoformatNumber_label(), with each unit as the one letter by which CCoinNode knows its glyph.
std::string wtoformatNumber_image(std::int64_t amount, AmountUnits units = currentAmountUnits());

/// Bets and pots, where room is short: 9.9K  12.3K  12.34M.
std::string wtoformatNumber_label_short(std::int64_t amount, AmountUnits units = currentAmountUnits());

/// Blinds and limits: 9.9K  12.3M.
std::string wtoformatNumberBlind_label(int amount, AmountUnits units = currentAmountUnits());

/// As wtoformatNumberBlind_label(), with K, M and B in every language.
std::string wtoformatNumberBlindEn_label(std::int64_t amount);

/// Drops the zeros that end a decimal fraction, and a point left bare, then appends the unit.
std::string trimzero(std::string text, std::string_view unit);

/// The digits of a text read as one number, whatever stands between them: "US$4.99" gives 499. The result is -1
/// without any digit and the largest int when there are too many.
int GetIntFromString(std::string_view text);

// Formatters of an amount that is already decimal text. They know only the Chinese units.

std::string formatNumber(const std::string& amount);
std::string formatNumberMoney(const std::string& amount);
std::string formatNumber2(const std::string& amount, AmountUnits units = currentAmountUnits());
std::string formatNumber3(const std::string& amount, AmountUnits units = currentAmountUnits());
std::string formatMoney(const std::string& amount, AmountUnits units = currentAmountUnits());
std::string formatMoney4(const std::string& amount, AmountUnits units = currentAmountUnits());
