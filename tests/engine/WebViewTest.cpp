/*
 * Tests the small web view from its parser up to taps on a page. The parser turns HTML into a flat
 * list of blocks, which the first two tests compare directly. The view tests fetch pages from a
 * server inside the test process, step until the answer has arrived and then read the shown text
 * or look up nodes by name.
 */
#include "engine/web/WebView.h"

#include "tests/engine/EngineFixture.h"
#include "tests/engine/LoopbackServer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace engine {
namespace {

using enum PageBlock::Kind;

TEST(WebPageTest, KeepsTextAndLinksAndDropsTheRest)
{
    // Tag and attribute names match in any case, and runs of white space become one space. A "<"
    // that starts no tag, an unknown entity and a lone "&" stay as text, while a ">" inside quotes
    // does not end its tag. A link without an address is plain text.
    EXPECT_THAT(parseWebPage(R"(<!DOCTYPE html><title>Shop</title><style>p > a { x: "<p>" }</style>
        <SCRIPT>if (a<b) go()</Script><!-- <p>hidden</p> --><H2>Your   <b>order</b></H2>
        <p>1 < 2 &amp; &#x5FB7;&#233; &bogus; R&D<br>Next<hr><ul><li>One</li></ul>
        <a title='a>b' ID=pay href = "go?a=1&amp;b=2">Pay <i>now</i></a> <a name=x>plain</a>)"),
                ElementsAre(PageBlock{Heading, "Shop"}, PageBlock{Subheading, "Your order"},
                            PageBlock{Text, "1 < 2 & 德é &bogus; R&D"}, PageBlock{Text, "Next"}, PageBlock{Rule},
                            PageBlock{Text, "• One"}, PageBlock{Link, "Pay now", "go?a=1&b=2", "pay"},
                            PageBlock{Text, "plain"}));
}

TEST(WebPageTest, SurvivesEveryTruncationAndBoundsAHugePage)
{
    const std::string html = R"(<p>a</p><title>t</title><!--c--><a = href="x" id='y' z=&#x;>&;&#99999999;</a><style>s)";
    // The first 8 characters are the whole first paragraph, so its text must be found at every
    // length from there on.
    for (std::size_t length = 8; length <= html.size(); ++length)
        EXPECT_THAT(parseWebPage(html.substr(0, length)), testing::Contains(PageBlock{Text, "a"})) << length;

    // One endless text and then 100,000 short paragraphs, to test the limit on a block's length
    // and the limit on the number of blocks.
    std::string huge = std::string(500'000, 'x');
    for (int i = 0; i < 100'000; ++i)
        huge += "<p>x";
    const auto blocks = parseWebPage(huge);
    EXPECT_LT(blocks.size(), 1000U);
    EXPECT_LT(blocks.front().text.size(), 10'000U);
}

class WebViewTest : public EngineFixture {
protected:
    WebViewTest()
    {
        view->setContentSize({700, 420});
        server.serve("/shop/page", R"(<h1>Checkout</h1><a id="pay" href="done">Pay</a>
                                      <a href="file:///etc/hostname">Peek</a>)");
        server.serve("/shop/done", "<p>Thank you");
    }

    LoopbackServer server;
    WebView* view = add(WebView::create(), {640, 360});
};

TEST_F(WebViewTest, FetchesOnceAndFollowsATappedLinkOnce)
{
    view->load(server.url("/shop/page"));
    // A reload while the first fetch is still under way starts no second one.
    view->reload();
    step();
    EXPECT_EQ(view->getShownText(), "Checkout\nPay\nPeek");
    EXPECT_EQ(server.requests().size(), 1U);

    // The place is taken once, before the first tap, so the second tap does not depend on the
    // link's node still being there.
    const Vec2 link = view->findDescendant("pay")->getWorldBounds().center();
    tap(link);
    tap(link);
    step();
    EXPECT_EQ(view->getShownText(), "Thank you");
    EXPECT_EQ(server.hits("/shop/done"), 1);
}

TEST_F(WebViewTest, ShowsFailuresInsideItsFrame)
{
    view->load(server.url("/absent"));
    step();
    EXPECT_THAT(view->getShownText(), HasSubstr("404"));

    view->load(server.url("/shop/page"));
    step();
    EXPECT_EQ(view->findDescendant("LoadError"), nullptr);
    // The second link has no id, so it is found by its number. It leads to a file, which the view
    // answers with an error and not with the file's content.
    tap(view->findDescendant("Link2"));
    step();
    const Node* error = view->findDescendant("LoadError");
    ASSERT_NE(error, nullptr);
    // The intersection equals the error's own bounds only when the error lies wholly inside the
    // view.
    EXPECT_EQ(view->getWorldBounds().intersection(error->getWorldBounds()), error->getWorldBounds());
}

TEST_F(WebViewTest, SurvivesRemovalWhileLoading)
{
    view->load(server.url("/shop/page"));
    view->removeFromParent();
    // From here on the view may be gone, so the test looks only at the background work, which must
    // still come to its end.
    releaseFrameObjects();
    step(2);
    EXPECT_TRUE(background::isIdle());
}

} // namespace
} // namespace engine
