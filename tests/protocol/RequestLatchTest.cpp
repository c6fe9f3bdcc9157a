/*
 * Checks when a latch lets a press through, using a virtual clock in place of real waiting. A
 * successful take() makes the latch wait until release() or a change of its link, and a short
 * pause after the press also holds back a second click.
 */
#include "protocol/RequestLatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace std::chrono_literals;
using protocol::Link;
using protocol::RequestLatch;

namespace {

class RequestLatchTest : public testing::Test {
protected:
    // Declared before the latch, so it is built first and destroyed last.
    support::VirtualClock clock;
    RequestLatch latch{Link::Hall};
};

} // namespace

TEST_F(RequestLatchTest, APressBeforeTheAnswerSendsNothing)
{
    ASSERT_TRUE(latch.take());
    clock.advance(100ms);
    EXPECT_FALSE(latch.take()) << "the second click of a double click";
    clock.advance(1min);
    EXPECT_FALSE(latch.take()) << "a slow answer is still awaited";

    latch.release();
    EXPECT_FALSE(latch.isWaiting());
    EXPECT_TRUE(latch.take());
}

TEST_F(RequestLatchTest, AnAnswerQuickerThanADoubleClickDoesNotLetItsSecondClickSend)
{
    ASSERT_TRUE(latch.take());
    clock.advance(30ms);
    latch.release();
    // This makes 100 ms since the press, still within the pause although the answer has come; the
    // next advance makes it 400 ms, past the pause.
    clock.advance(70ms);
    EXPECT_FALSE(latch.take());
    clock.advance(300ms);
    EXPECT_TRUE(latch.take()) << "a deliberate press";
}

TEST_F(RequestLatchTest, ARequestWhoseLinkChangedAwaitsNoAnswer)
{
    RequestLatch table{Link::Table};
    ASSERT_TRUE(latch.take());
    ASSERT_TRUE(table.take());
    // Puts the last take() beyond the double-click pause, so that it depends on the let-go alone.
    clock.advance(1s);

    protocol::noteLinkChange(Link::Table);
    EXPECT_TRUE(latch.isWaiting()) << "the other link";
    EXPECT_FALSE(table.isWaiting());

    protocol::noteLinkChange(Link::Hall);
    EXPECT_TRUE(latch.take());
}

TEST_F(RequestLatchTest, AControlHearsWhenItsUnansweredRequestIsLetGo)
{
    int calls = 0;
    RequestLatch spin{Link::Hall, [&] { ++calls; }};
    protocol::noteLinkChange(Link::Hall);
    EXPECT_EQ(calls, 0) << "nothing was waiting";

    ASSERT_TRUE(spin.take());
    protocol::noteLinkChange(Link::Table);
    EXPECT_EQ(calls, 0) << "the other link";
    protocol::noteLinkChange(Link::Hall);
    EXPECT_EQ(calls, 1);
    protocol::noteLinkChange(Link::Hall);
    EXPECT_EQ(calls, 1) << "once for each request";

    clock.advance(1s);
    ASSERT_TRUE(spin.take());
    spin.release();
    protocol::noteLinkChange(Link::Hall);
    EXPECT_EQ(calls, 1) << "an answered request";
}

TEST_F(RequestLatchTest, ALatchLetGoMayEndAnotherThatWasLettingGo)
{
    // The optional lets the second latch be built after the first and ended from the first one's
    // callback.
    auto second = std::make_unique<std::optional<RequestLatch>>();
    int calls = 0;
    RequestLatch first{Link::Hall, [&] {
                           ++calls;
                           second->reset();
                       }};
    second->emplace(Link::Hall, [&] { ++calls; });
    ASSERT_TRUE(first.take());
    ASSERT_TRUE((*second)->take());
    // The first latch is told first and destroys the second while the change is still being passed
    // on. The second must then be skipped: a call to it would make the count 2.
    protocol::noteLinkChange(Link::Hall);
    EXPECT_EQ(calls, 1) << "the second latch ended before its turn";
}
