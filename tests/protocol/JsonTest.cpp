/*
 * Checks that unusable JSON gives an empty result, and that reading a missing or unsuitable member
 * gives -1 or an empty string.
 */
#include "protocol/Json.h"

#include <gtest/gtest.h>

TEST(Json, MembersAreReadLenientlyAndNeverThrow)
{
    const struct {
        const char* document;
        int number;
        const char* text;
    } cases[] = {
        {R"({"k": -42})", -42, "-42"},
        {R"({"k": "12ab"})", 12, "12ab"},
        {R"({"k": "ab"})", 0, "ab"},
        {R"({"k": 3.0})", -1, ""},
        {R"({"k": true})", -1, ""},
        {R"({"k": [1]})", -1, ""},
        {R"({"k": 1450000000000})", -1, ""},
        {R"({"k": -1450000000000})", -1, ""},
        {R"({"other": 1})", -1, ""},
        {R"(["k"])", -1, ""},
        {"7", -1, ""},
    };
    for (const auto& [document, number, text] : cases) {
        // value() throws on an empty result, so even the array and the bare 7 must parse.
        const Json::Value object = protocol::parseJson(document).value();
        EXPECT_EQ(JsonToInt(object, "k"), number) << document;
        EXPECT_EQ(JsonToString(object, "k"), text) << document;
    }
}

TEST(Json, ACutOffOrBottomlessTextIsNotJson)
{
    EXPECT_FALSE(protocol::parseJson(R"({"k": )"));
    // Nesting this deep must be refused, not followed until the stack runs out.
    EXPECT_FALSE(protocol::parseJson(std::string(16000, '[')));
}
