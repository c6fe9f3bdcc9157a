#include "protocol/RequestLatch.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using protocol::Link;
using protocol::RequestLatch;

namespace {

class RequestLatchTest : public testing::Test {
protected:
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
    clock.advance(1s);

    protocol::noteLinkChange(Link::Table);
    EXPECT_TRUE(latch.isWaiting()) << "the other link";
    EXPECT_FALSE(table.isWaiting());

    protocol::noteLinkChange(Link::Hall);
    EXPECT_TRUE(latch.take());
}
