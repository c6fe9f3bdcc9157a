/*
 * Feeds short strings, byte lists and times to the text helpers and compares the results. Most of
 * the cases mix characters of one to four bytes, since cutting and counting must go by character
 * and stay inside the text even when it is malformed.
 */
#include "ui/widgets/TextUtil.h"

#include "support/Clock.h"
#include "ui/widgets/TimeUtil.h"
#include "ui/widgets/Utf8.h"
#include "ui/widgets/XCaseStringUtil.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(TextUtil, CutsNamesBetweenCharactersOfAnyLength)
{
    EXPECT_EQ(getSubName("Bob", 5), "Bob");
    EXPECT_EQ(getSubName("ab德c", 3), "ab德");
    EXPECT_EQ(getSubName("Niccolò Rossi", 8), "Niccolò ");
    EXPECT_EQ(getSubName("Đặng Văn", 3), "Đặn");
    EXPECT_EQ(getSubName("😀😀", 1), "😀");
    EXPECT_EQ(getSubName("Bob", 0), "");
    EXPECT_EQ(XCaseStringUtil("Đặng德").getLength(), 5);
    // The first of these two bytes announces three, but the text ends after two; they count as one
    // character.
    EXPECT_EQ(XCaseStringUtil("a\xE5\xBE").getLength(), 2) << "a character cut short ends with the text";
}

TEST(TextUtil, MarksACutNameWithADot)
{
    // Chinese characters count as two here and the dot as one: four would need 8, so three and the
    // dot fill the limit of 7.
    EXPECT_EQ(getSubNameZE("德州扑克", 7), "德州扑.");
    EXPECT_EQ(getSubNameZE("德州扑克", 1), ".");
    EXPECT_EQ(getSubNameZE("Poker", 5), "Poker");
    EXPECT_EQ(getSubNameZE("", 1), "");
}

TEST(TextUtil, SplitsDroppingEmptyPiecesAndAllWhiteSpace)
{
    std::vector<std::string> pieces{"kept"};
    SplitString("; x y ;;z\t; ;德 州;", ';', pieces);
    SplitString("", ';', pieces);
    // A piece is tested for emptiness before its white space is removed, so the lone space
    // survives as "". Pieces are appended to what the vector already holds.
    EXPECT_THAT(pieces, ElementsAre("kept", "xy", "z", "", "德州"));
}

TEST(TextUtil, ReplacesRepeatedlyOrOnce)
{
    std::string text = "12212";
    // New matches made by a replacement are replaced too: 12212, 21212, 22112, 22121 or a like
    // order, until no "12" is left.
    EXPECT_EQ(replace_all(text, "12", "21"), "22211");
    text = "12212";
    EXPECT_EQ(replace_all_distinct(text, "12", "21"), "21221");
    // The replacement contains the pattern, so repeating would never end; one pass is made
    // instead.
    EXPECT_EQ(replace_all(text, "1", "11"), "2112211");
    EXPECT_EQ(replace_all(text, "", "x"), "2112211");
}

TEST(TextUtil, DeletesTheFirstOccurrencesOfAByte)
{
    std::vector<unsigned char> bytes{1, 2, 1, 3, 1};
    DeleteVector(bytes, 1, 2);
    DeleteVector(bytes, 9, 1);
    EXPECT_THAT(bytes, ElementsAre(2, 3, 1));
}

TEST(Utf8, WalksByCharacterAndStaysInsideMalformedText)
{
    EXPECT_EQ(SubStrUtf8Fix("ab德州", 3), "ab德");
    EXPECT_EQ(SubStrUtf8("a－b|c", "－", "|"), "ab");
    EXPECT_EQ(SubStrUtf8("abc", "", ""), "abc");
    EXPECT_EQ(ToUtf8String("a\xFF\x80"), "a\xFF\x80");

    int length = 0;
    GetSingleUtf8("\xFFzzzzzzzz", length);
    // A leading 0xFF would announce more bytes than a character can have, so the length stops at
    // 6.
    EXPECT_EQ(length, 6);
}

TEST(TimeUtil, WritesCountdownsAndReadsTheDateFromTheClock)
{
    EXPECT_EQ(getTimeString(-5), "00:00");
    EXPECT_EQ(getTimeString(61), "01:01");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is dropped.
    EXPECT_EQ(getTimeString(3725), "02:05");

    setenv("TZ", "UTC", 1);
    tzset();
    support::VirtualClock clock;
    clock.advance(std::chrono::days(44));
    int month = 0;
    int day = 0;
    GetTimeDateYue(month, day);
    EXPECT_EQ(std::pair(month, day), std::pair(7, 15));
}

} // namespace
