/*
 * Checks the text helpers and byte converters against fixed values: digests, Base64, splitting,
 * stripping, and packed decimal and hex in both directions.
 */
#include "support/StringUtil.h"

#include "support/ByteCodes.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(StringUtil, DigestsMatchThePublishedValues)
{
    EXPECT_EQ(StringUtil::md5Hex32("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The short form is the middle of the long one, digits 9 to 24.
    EXPECT_EQ(StringUtil::md5Hex16("abc"), "3cd24fb0d6963f7d");
    EXPECT_EQ(StringUtil::sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(StringUtil::hash("\xC3"), 0x0FFFFF33u);
}

TEST(StringUtil, Base64RoundTripsEveryPaddingAndRefusesOtherText)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(StringUtil::base64Encode(bytes), text);
        EXPECT_EQ(StringUtil::base64Decode(text), bytes);
    }
    // One foreign character voids the whole text, even the valid group before it.
    EXPECT_EQ(StringUtil::base64Decode("Zm9v*mFy"), "");
}

TEST(StringUtil, SplitsAndStrips)
{
    EXPECT_THAT(StringUtil::split("a,,b;c,", ",;"), ElementsAre("a", "b", "c"));
    // The limit counts pieces, and the last one keeps its separators.
    EXPECT_THAT(StringUtil::split(" one two three", " ", 2), ElementsAre("one", "two three"));
    EXPECT_THAT(StringUtil::split("", " "), ElementsAre());
    EXPECT_EQ(StringUtil::strip(" \ta b\r\n"), "a b");
    EXPECT_EQ(StringUtil::strip("  "), "");
}

TEST(ByteCodes, NumbersAndHexTextConvertBothWays)
{
    unsigned char bytes[3];
    DectoBCD(12345, bytes, 3);
    EXPECT_THAT(bytes, ElementsAre(0x01, 0x23, 0x45));
    EXPECT_EQ(BCDtoDec(bytes, 3), 12345);
    DectoHex(0xABCDEF, bytes, 3);
    EXPECT_EQ(HextoDec(bytes, 2), 0xABCD);

    char text[8] = {};
    EXPECT_EQ(Ascii2Hex("A\xFE", text), 6);
    EXPECT_STREQ(text, "41 FE ");
    // Separators are skipped. The lone 7 is written as a high half, 0x70, but not counted.
    EXPECT_EQ(Hex2Ascii("4-1 fE 7", text), 2);
    EXPECT_EQ(std::string(text, 3), "A\xFE\x70");
}
