/*
 * Checks how chip amounts and prices become short text in Simplified Chinese, Traditional Chinese
 * and Western units. The number formatters run over one table of amounts. The functions that take
 * text have tests of their own, because they differ in how they round and in which units they use.
 */
#include "ui/widgets/AmountFormat.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr auto kSimplified = AmountUnits::SimplifiedChinese;
constexpr auto kTraditional = AmountUnits::TraditionalChinese;
constexpr auto kWestern = AmountUnits::Western;

template <typename Formatter>
std::string inAllUnits(Formatter format, auto amount)
{
    // The order is Simplified, Traditional, Western, and the expected texts in the tables follow
    // it.
    return format(amount, kSimplified) + " " + format(amount, kTraditional) + " " + format(amount, kWestern);
}

TEST(AmountFormat, WritesEachRangeInTheThreeUnitSystems)
{
    // Digits are cut and not rounded: 999999 gives 99.9万. Labels and images keep all digits below
    // 100000, whereas bets and blinds shorten from 10000, or from 1000 in Western units. Images
    // use the plain letters w, g, y, h, k, m and b. Blinds keep one decimal below 亿, so 1050000 is
    // 1M where a bet shows 1.05M, and 12345678 counts in 千万.
    const struct {
        int amount;
        const char *label, *image, *bet, *blind;
    } cases[] = {
        // clang-format off
        {0,          "0 0 0",                    "0 0 0",                  "0 0 0",                    "0 0 0"},
        {999,        "999 999 999",              "999 999 999",            "999 999 999",              "999 999 999"},
        {5000,       "5,000 5,000 5,000",        "5,000 5,000 5,000",      "5000 5000 5K",             "5000 5000 5K"},
        {9999,       "9,999 9,999 9,999",        "9,999 9,999 9,999",      "9999 9999 9.9K",           "9999 9999 9.9K"},
        {12345,      "12,345 12,345 12,345",     "12,345 12,345 12,345",   "1.2万 1.2萬 12.3K",        "1.2万 1.2萬 12.3K"},
        {100000,     "10万 10萬 100K",           "10w 10g 100k",           "10万 10萬 100K",           "10万 10萬 100K"},
        {999999,     "99.9万 99.9萬 999.9K",     "99.9w 99.9g 999.9k",     "99.9万 99.9萬 999.9K",     "99.9万 99.9萬 999.9K"},
        {1050000,    "105万 105萬 1.05M",        "105w 105g 1.05m",        "105万 105萬 1.05M",        "105万 105萬 1M"},
        {12345678,   "1234.5万 1234.5萬 12.34M", "1234.5w 1234.5g 12.34m", "1234.5万 1234.5萬 12.34M", "1.2千万 1.2千萬 12.3M"},
        {100000000,  "1亿 1億 100M",             "1y 1h 100m",             "1亿 1億 100M",             "1亿 1億 100M"},
        {123456789,  "1.23亿 1.23億 123.45M",    "1.23y 1.23h 123.45m",    "1.23亿 1.23億 123.45M",    "1.23亿 1.23億 123.4M"},
        {1234567890, "12.34亿 12.34億 1.23B",    "12.34y 12.34h 1.23b",    "12.34亿 12.34億 1.23B",    "12.34亿 12.34億 1.2B"},
        {-999,       "-999 -999 -999",           "-999 -999 -999",         "-999 -999 -999",           "-999 -999 -999"},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inAllUnits(wtoformatNumber_label, c.amount), c.label);
        EXPECT_EQ(inAllUnits(wtoformatNumber_image, c.amount), c.image);
        EXPECT_EQ(inAllUnits(wtoformatNumber_label_short, c.amount), c.bet);
        EXPECT_EQ(inAllUnits(wtoformatNumberBlind_label, c.amount), c.blind);
    }
}

TEST(AmountFormat, HandlesAmountsBeyondAnInt)
{
    EXPECT_EQ(inAllUnits(wtoformatNumber_label, 12'345'678'901), "123.45亿 123.45億 12.34B");
    // The smallest 64-bit value has no positive counterpart, so simply negating it would overflow.
    EXPECT_EQ(wtoformatNumber_label(std::numeric_limits<std::int64_t>::min(), kWestern), "-9223372036.85B");
}

TEST(AmountFormat, TrimsOnlyTheZerosOfAFraction)
{
    EXPECT_EQ(trimzero("12.300", "K"), "12.3K");
    // The point goes together with the last zero after it. Text without a point, as in the next
    // case, keeps its zeros.
    EXPECT_EQ(trimzero("10.00", "万"), "10万");
    EXPECT_EQ(trimzero("100", "K"), "100K");
    EXPECT_EQ(trimzero("", "K"), "K");
}

TEST(AmountFormat, ReadsTheDigitsOfAPrice)
{
    // All digits are joined and everything else is skipped, so 4.99 becomes 499. -1 means that
    // there was no digit, which sets it apart from a real 0, and a number too large stops at the
    // largest int.
    EXPECT_EQ(GetIntFromString("US$4.99"), 499);
    EXPECT_EQ(GetIntFromString("-0"), 0);
    EXPECT_EQ(GetIntFromString("abc"), -1);
    EXPECT_EQ(GetIntFromString("99999999999999999999999"), std::numeric_limits<int>::max());
}

TEST(AmountFormat, ShortensDecimalText)
{
    EXPECT_EQ(formatNumber(""), "");
    EXPECT_EQ(formatNumber("12345"), "12,345");
    // 12.3456 is rounded to three decimals here, whereas formatNumber2 below cuts 123.9999 to
    // 123.9.
    EXPECT_EQ(formatNumber("123456"), "12.346w");
    EXPECT_EQ(formatNumberMoney("123456789"), "1.23y");
    EXPECT_EQ(formatNumber2("123456", kSimplified), "123,456");
    EXPECT_EQ(formatNumber2("1239999", kSimplified), "123.9万");
    EXPECT_EQ(formatNumber3("9999", kWestern), "9999");
    // Western units give 萬 here as well, and 1.9999 is cut to 1.9.
    EXPECT_EQ(formatNumber3("19999", kWestern), "1.9萬");
    // The same amount that formatNumber2 writes as 123.9万 goes up to 124万 without decimals.
    EXPECT_EQ(formatMoney4("1239999", kSimplified), "124万");
}

} // namespace
