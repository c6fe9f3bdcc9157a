/*
 * Writes amounts of money in short form, by two separate routes. Integers go through shorten(),
 * which picks a unit by the number of digits and lets cutDown() work in integer arithmetic.
 * Amounts that are already text go through shortenText(), which measures the text's length and
 * calculates in floating point. Both finish a shortened amount with trimzero(), which also appends
 * the unit.
 */
#include "ui/widgets/AmountFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>

#include <fmt/format.h>

namespace {

struct Unit {
    std::uint64_t value;
    std::string_view text;
    std::string_view glyph;
};

constexpr Unit kThousand{1'000, "K", "k"};
constexpr Unit kMillion{1'000'000, "M", "m"};
constexpr Unit kBillion{1'000'000'000, "B", "b"};

struct ChineseUnits {
    Unit tenThousand;
    Unit tenMillion;
    Unit hundredMillion;
};

constexpr ChineseUnits kSimplified{{10'000, "万", "w"}, {10'000'000, "千万", ""}, {100'000'000, "亿", "y"}};
constexpr ChineseUnits kTraditional{{10'000, "萬", "g"}, {10'000'000, "千萬", ""}, {100'000'000, "億", "h"}};

// Anything but Simplified gets the Traditional units, Western too. The integer formatters handle
// Western before they come here.
const ChineseUnits& chineseUnits(AmountUnits units)
{
    return units == AmountUnits::SimplifiedChinese ? kSimplified : kTraditional;
}

/// Amounts of at least `fromDigits` digits are written in `unit`, with at most `decimals` decimals.
struct Range {
    std::size_t fromDigits;
    Unit unit;
    int decimals;
};

struct Style {
    bool grouped = false;
    // Selects which of a unit's two spellings is written: 12345678 becomes "12.34M" with `text`
    // and "12.34m" with `glyph`.
    std::string_view Unit::*unitName = &Unit::text;
};

// Inserts a single comma, which is enough because callers pass at most six characters: "12345"
// becomes "12,345".
std::string grouped(std::string digits)
{
    constexpr std::size_t kGroup = 3;
    if (digits.size() > kGroup)
        digits.insert(digits.size() - kGroup, ",");
    return digits;
}

std::string cutDown(std::uint64_t amount, const Range& range, std::string_view unitName)
{
    // The step is the value of the last decimal shown: 10,000 for millions with two decimals. The
    // unit needs at least as many zeros as there are decimals, or the step would reach zero and be
    // divided by.
    std::uint64_t step = range.unit.value;
    for (int i = 0; i < range.decimals; ++i)
        step /= 10;
    const std::uint64_t fraction = amount % range.unit.value / step;
    // The fraction is padded with zeros to its full width. 1,050,000 has the fraction 5, which
    // must read "1.05M" and not "1.5M".
    return trimzero(fmt::format("{}.{:0{}}", amount / range.unit.value, fraction, range.decimals), unitName);
}

/// `ranges` run from the largest amounts to the smallest.
std::string shorten(std::int64_t amount, Style style, std::initializer_list<Range> ranges)
{
    const std::string sign = amount < 0 ? "-" : "";
    // Negated as an unsigned number, because the smallest 64-bit value has no positive
    // counterpart. The minus sign therefore never counts as a digit below.
    const auto magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::string digits = std::to_string(magnitude);
    // The first range that fits wins, so a smaller one placed earlier would hide those after it.
    for (const Range& range : ranges) {
        if (digits.size() >= range.fromDigits)
            return sign + cutDown(magnitude, range, range.unit.*style.unitName);
    }
    return sign + (style.grouped ? grouped(digits) : digits);
}

std::string money(std::int64_t amount, AmountUnits units, Style style)
{
    // The grouped style keeps five digits written out, so 12345 stays "12,345" and 123456 becomes
    // "123.4K". The other style shortens from four digits and gives "12.3K" for 12345.
    if (units == AmountUnits::Western)
        return shorten(amount, style, {{10, kBillion, 2}, {7, kMillion, 2}, {style.grouped ? 6u : 4u, kThousand, 1}});
    const ChineseUnits& chinese = chineseUnits(units);
    // Ungrouped, 12345 becomes "1.2万"; grouped, units start at six digits. From nine digits on,
    // 123456789 becomes "1.23亿".
    return shorten(amount, style, {{9, chinese.hundredMillion, 2}, {style.grouped ? 6u : 5u, chinese.tenThousand, 1}});
}

/// How one of the formatters of decimal text differs from the others.
struct TextStyle {
    std::size_t shortenFromDigits;
    int tenThousandDecimals;
    int hundredMillionDecimals;
    bool grouped = true;
    bool roundsDown = false;
    std::string_view Unit::*unitName = &Unit::text;
};

// Expects plain digits, since the length of the text alone decides whether to shorten and which
// unit to use.
std::string shortenText(const std::string& amount, AmountUnits units, const TextStyle& style)
{
    if (amount.size() < style.shortenFromDigits)
        return style.grouped ? grouped(amount) : amount;

    constexpr std::size_t kHundredMillionDigits = 9;
    const bool large = amount.size() >= kHundredMillionDigits;
    const Unit& unit = large ? chineseUnits(units).hundredMillion : chineseUnits(units).tenThousand;
    const int decimals = large ? style.hundredMillionDecimals : style.tenThousandDecimals;
    const auto unitValue = static_cast<double>(unit.value);
    double value = std::strtod(amount.c_str(), nullptr);
    // Takes off what lies below the last decimal, so that formatting cannot round it up. With one
    // decimal in units of 10,000, 1999999 loses 999 and gives "199.9万".
    if (style.roundsDown)
        value -= std::fmod(value, unitValue / std::pow(10.0, decimals));
    return trimzero(fmt::format("{:.{}f}", value / unitValue, decimals), unit.*style.unitName);
}

} // namespace

std::string wtoformatNumber_label(std::int64_t amount, AmountUnits units)
{
    return money(amount, units, {.grouped = true});
}

std::string wtoformatNumber_image(std::int64_t amount, AmountUnits units)
{
    return money(amount, units, {.grouped = true, .unitName = &Unit::glyph});
}

std::string wtoformatNumber_label_short(std::int64_t amount, AmountUnits units)
{
    return money(amount, units, {});
}

std::string wtoformatNumberBlind_label(int amount, AmountUnits units)
{
    if (units == AmountUnits::Western)
        return wtoformatNumberBlindEn_label(amount);
    const ChineseUnits& chinese = chineseUnits(units);
    // Eight digits have a unit of their own here: 12345678 becomes "1.2千万", while 1234567 is
    // "123.4万".
    return shorten(amount, {},
                   {{9, chinese.hundredMillion, 2}, {8, chinese.tenMillion, 1}, {5, chinese.tenThousand, 1}});
}

std::string wtoformatNumberBlindEn_label(std::int64_t amount)
{
    return shorten(amount, {}, {{10, kBillion, 1}, {7, kMillion, 1}, {4, kThousand, 1}});
}

std::string trimzero(std::string text, std::string_view unit)
{
    // Stops as soon as the point is gone, so the zeros of a whole number survive: "200.0" becomes
    // "200".
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.'))
        text.pop_back();
    return text.append(unit);
}

int GetIntFromString(std::string_view text)
{
    std::int64_t value = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // The -1 that stands for "no digit yet" is raised to zero before the first digit is
            // added.
            value = std::max<std::int64_t>(value, 0) * 10 + (c - '0');
            // Capping after every digit keeps the next multiplication within 64 bits, however long
            // the text is.
            value = std::min<std::int64_t>(value, std::numeric_limits<int>::max());
        }
    }
    return static_cast<int>(value);
}

// Five characters or fewer only get a comma; "120000" becomes "12w".
std::string formatNumber(const std::string& amount)
{
    return shortenText(
        amount, AmountUnits::SimplifiedChinese,
        {.shortenFromDigits = 6, .tenThousandDecimals = 3, .hundredMillionDecimals = 3, .unitName = &Unit::glyph});
}

std::string formatNumberMoney(const std::string& amount)
{
    return shortenText(
        amount, AmountUnits::SimplifiedChinese,
        {.shortenFromDigits = 6, .tenThousandDecimals = 2, .hundredMillionDecimals = 2, .unitName = &Unit::glyph});
}

std::string formatNumber2(const std::string& amount, AmountUnits units)
{
    return shortenText(
        amount, units,
        {.shortenFromDigits = 7, .tenThousandDecimals = 1, .hundredMillionDecimals = 2, .roundsDown = true});
}

// Shortens earliest of the text formatters and writes no comma: "1234" stays as it is, and "12345"
// becomes "1.2万".
std::string formatNumber3(const std::string& amount, AmountUnits units)
{
    return shortenText(amount, units,
                       {.shortenFromDigits = 5,
                        .tenThousandDecimals = 1,
                        .hundredMillionDecimals = 2,
                        .grouped = false,
                        .roundsDown = true});
}

std::string formatMoney(const std::string& amount, AmountUnits units)
{
    return shortenText(amount, units, {.shortenFromDigits = 7, .tenThousandDecimals = 1, .hundredMillionDecimals = 2});
}

std::string formatMoney4(const std::string& amount, AmountUnits units)
{
    return formatMoney(amount, units);
}
