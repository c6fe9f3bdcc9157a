/*
 * Parses small property lists and checks how values of each kind are read, what is returned for
 * values that are absent or of another kind, and that a malformed document is refused as a whole.
 */
#include "engine/files/PropertyList.h"

#include <gtest/gtest.h>

using engine::PropertyList;

TEST(PropertyListTest, ReadsEveryKindOfValue)
{
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>name</key><string>a &amp; b</string> <key>empty</key><string/>
        <key>on</key><true/> <key>off</key><false/>
        <key>inner</key><dict><key>numbers</key><array><integer>-3</integer><real>1.5</real></array></dict>
    </dict></plist>)");
    ASSERT_TRUE(list);
    const PropertyList& top = *list;
    EXPECT_EQ(top["name"].asText(), "a & b");
    // An empty string is still a value, unlike a key that is absent.
    EXPECT_FALSE(top["empty"].isNull());
    EXPECT_TRUE(top["on"].asBool());
    // The argument is only a fallback, so the stored false wins over it.
    EXPECT_FALSE(top["off"].asBool(true));
    EXPECT_EQ(top["inner"]["numbers"].items().at(0).asInt(), -3);
    EXPECT_EQ(top["inner"]["numbers"].items().at(1).asFloat(), 1.5f);
    // Looking up a key in something absent gives another absent value, so a chain of keys needs no
    // checks and ends in the fallback. Text that is no number does the same.
    EXPECT_EQ(top["absent"]["deeper"].asInt(7), 7);
    EXPECT_EQ(top["name"].asInt(7), 7);
}

TEST(PropertyListTest, RefusesMalformedDocuments)
{
    // A reader that recursed without a limit on depth would run out of stack on this.
    std::string deep = "<plist>";
    for (int level = 0; level < 100'000; ++level)
        deep += "<array>";
    // Among these are a key without a value, values without a key, and 1e99, which fits a double
    // but not a float.
    for (const std::string& xml : std::initializer_list<std::string>{
             "", "\x89PNG", "<plist/>", "<html><dict/></html>", "<plist><dict><key>a</key>",
             "<plist><dict><key>a</key></dict></plist>", "<plist><dict><true/><true/></dict></plist>",
             "<plist><integer>many</integer></plist>", "<plist><real>nan</real></plist>",
             "<plist><real>1e99</real></plist>", "<plist><unknown/></plist>", deep})
        EXPECT_FALSE(PropertyList::parse(xml)) << xml.substr(0, 60);
}
