/*
 * Runs checkedFormat() over one fixed set of three values, a text, a whole number and a fraction.
 * Formats that suit them must give the printf result, and all others no result at all, even when
 * the format ends in the middle of a specifier.
 */
#include "app/CheckedFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The number needs more than 32 bits, so a plain %d has to print it in full.
const FormatArg kValues[] = {"Ann", 5'000'000'000, 2.5};

TEST(CheckedFormat, FillsInWhatFits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"%s won %d at %.2f", "Ann won 5000000000 at 2.50"},
        {"%2$lld für %1$s", "5000000000 für Ann"},
        {"%-5s|%012d", "Ann  |005000000000"},
        {"100%% 12345 * {}", "100% 12345 * {}"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(checkedFormat(format, kValues), expected);
}

TEST(CheckedFormat, RefusesWhatWouldCrashPrintf)
{
    for (const char* format :
         {"%d", "%s %s %s %s", "%s %n", "%9$s", "%s %", "%2000000000s", "%1$*2$s", "%3$.999999999f", "%s %p", "%0$s"})
        EXPECT_EQ(checkedFormat(format, kValues), std::nullopt) << format;
}

TEST(CheckedFormat, ReadsNothingBeyondTheEndOfTheFormat)
{
    // In "100%%%" the first two signs make one percent sign and the third starts a specifier that
    // has no end.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"%", std::nullopt}, {"%s %", std::nullopt}, {"100%%%", std::nullopt}, {"%-0", std::nullopt}, {"50%%", "50%"}};
    for (const auto& [format, expected] : cases) {
        // A buffer of the exact size and without a closing zero, so that the sanitizer sees a read of one byte more.
        const std::vector<char> bytes(format.begin(), format.end());
        EXPECT_EQ(checkedFormat(std::string_view(bytes.data(), bytes.size()), kValues), expected) << format;
    }
}

} // namespace
