/*
 * Checks the rules of the login forms as plain calls, with no game running: the order in which a
 * form's faults are reported, the places of the area buttons, and the size of the release notes.
 */
#include "scenes/login/LoginRules.h"

#include <gtest/gtest.h>

using engine::Vec2;
using namespace login;

TEST(LoginRules, AFormIsRefusedForItsFirstFaultAndEmptyFieldsComeFirst)
{
    const auto digits = [](std::size_t count) { return std::string(count, '1'); };
    // The first row sits on the limits of 20, 10 and 20 and passes. Seven Chinese characters are
    // 21 bytes in UTF-8 and are refused, so the password is measured in bytes.
    const std::pair<SmsForm, std::string_view> cases[] = {
        {{digits(20), digits(10), digits(20)}, ""},
        {{"", "", ""}, "手机号码不能为空"},
        {{"1", "", ""}, "验证码不能为空"},
        {{digits(25), "1", ""}, "密码不能为空"},
        {{digits(21), digits(11), digits(21)}, "手机号码错误"},
        {{"1", digits(11), digits(21)}, "验证码不正确"},
        {{"1", "1", digits(21)}, "密码不能超过20个字符"},
        {{"1", "1", "一二三四五六七"}, "密码不能超过20个字符"},
    };
    for (const auto& [form, refusal] : cases)
        EXPECT_EQ(refusalOf(form), refusal) << form.phone << ' ' << form.code << ' ' << form.password;
}

TEST(LoginRules, AreasFillTwoColumnsFromTheTop)
{
    EXPECT_TRUE(areaGrid(0, true).places.empty());

    const AreaGrid three = areaGrid(3, false);
    EXPECT_EQ(three.innerSize.height, 488);
    EXPECT_EQ(three.places, (std::vector<Vec2>{{268, 400}, {668, 400}, {268, 236}}));

    const AreaGrid seven = areaGrid(7, true);
    EXPECT_EQ(seven.innerSize.height, 744);
    EXPECT_EQ(seven.places.front(), Vec2(268, 656));
    EXPECT_EQ(seven.places.back(), Vec2(268, 164));

    // Without the flag seven areas get the places of four.
    EXPECT_EQ(areaGrid(7, false).places, areaGrid(4, true).places);
}

TEST(LoginRules, ReleaseNotesGrowBeyondFiveLines)
{
    EXPECT_EQ(releaseNotesOf("a||b c|").text, "a\nbc\n");
    EXPECT_EQ(releaseNotesOf("|||").text, "");
    EXPECT_EQ(releaseNotesOf("1|2|3|4|5").height, 270);
    // The sixth line adds 34 to the height of 270 that holds for five.
    EXPECT_EQ(releaseNotesOf("1|2|3|4|5|6").height, 304);
}
