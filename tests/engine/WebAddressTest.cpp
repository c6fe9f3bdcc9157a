/*
 * Tests the gate between the game and the system's browser, and how links on a page become full
 * addresses. An opener that records what it is given stands in for the browser, so the test sees
 * exactly which addresses pass, unchanged and in order.
 */
#include "engine/http/WebAddress.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(WebAddressTest, OnlyWebAddressesReachTheBrowser)
{
    const std::vector<std::string> good = {"http://127.0.0.1:80/a?b=c;$(d)", "HTTPS://example.test", "http://[::1]/"};
    // Refused for a missing host, another scheme, a space, a line break, a port that is no number
    // or a zero byte. The last one gives its length, 10, because the string would otherwise end at
    // the zero.
    const std::vector<std::string> bad = {"",
                                          "http://",
                                          "http:///etc/passwd",
                                          "file:///etc/passwd",
                                          "ftp://host",
                                          "javascript:x()",
                                          "--help",
                                          "example.test/page",
                                          " http://a",
                                          "http://a/b c",
                                          "http://a/\r\nX: y",
                                          "http://a:port/",
                                          "http://?a",
                                          {"http://a\0b", 10}};
    std::vector<std::string> opened;
    setUrlOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    for (const std::string& address : good)
        EXPECT_TRUE(openUrl(address)) << address;
    for (const std::string& address : bad)
        EXPECT_FALSE(openUrl(address)) << address;
    // The opener refers to a local list, so it must not outlive this test.
    setUrlOpener({});
    EXPECT_EQ(opened, good);
}

TEST(WebAddressTest, ResolvesLinksFromTheirPage)
{
    // A relative link replaces what follows the last slash of the path, and the page's query goes
    // with it. A link from the root keeps host and port. Whatever does not end as a web address
    // gives an empty text.
    const std::string page = "http://shop.test:81/pay/page?order=1";
    EXPECT_EQ(resolveWebAddress(page, "confirm?order=1"), "http://shop.test:81/pay/confirm?order=1");
    EXPECT_EQ(resolveWebAddress(page, "/help"), "http://shop.test:81/help");
    EXPECT_EQ(resolveWebAddress(page, "https://other.test/x"), "https://other.test/x");
    EXPECT_EQ(resolveWebAddress(page, "file:///etc/passwd"), "");
    EXPECT_EQ(resolveWebAddress("", "/help"), "");
}
