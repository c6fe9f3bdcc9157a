#include "protocol/PendingRequests.h"
#include "protocol/Answers.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using protocol::Command;
using protocol::Link;

namespace {

class PendingRequestsTest : public testing::Test {
protected:
    /// The request's own answer has come. Returns whether it was out and is settled.
    bool settle(Command request) { return !answer(request).settled.empty(); }

    /// The first answer of the request's row has come, which meets that row alone.
    protocol::PendingRequests::Settlement answer(Command request)
    {
        const std::array requests{request};
        return pending.settle(protocol::findWaiting(request)->answers.begin()->command, requests);
    }

    bool letGo(Link link) { return !pending.letGo(link).empty(); }

    support::VirtualClock clock;
    protocol::PendingRequests pending;
};

} // namespace

TEST_F(PendingRequestsTest, ARequestIsOutFromItsPressToItsAnswer)
{
    ASSERT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
    EXPECT_TRUE(pending.isOut(Command::SlotSpin));
    clock.advance(100ms);
    EXPECT_FALSE(pending.take(Command::SlotSpin, Link::Hall)) << "the second click of a double click";
    clock.advance(1min);
    EXPECT_FALSE(pending.take(Command::SlotSpin, Link::Hall)) << "a slow answer is still awaited";
    EXPECT_TRUE(pending.take(Command::WheelSpin, Link::Hall)) << "another request";

    settle(Command::SlotSpin);
    EXPECT_FALSE(pending.isOut(Command::SlotSpin));
    EXPECT_FALSE(pending.isWaiting(Command::SlotSpin));
    EXPECT_TRUE(pending.isOut(Command::WheelSpin));
    EXPECT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
}

TEST_F(PendingRequestsTest, AnAnswerQuickerThanADoubleClickDoesNotLetItsSecondClickSend)
{
    ASSERT_TRUE(pending.take(Command::TipDealer, Link::Table));
    clock.advance(30ms);
    settle(Command::TipDealer);
    EXPECT_FALSE(pending.isOut(Command::TipDealer));
    clock.advance(70ms);
    EXPECT_FALSE(pending.take(Command::TipDealer, Link::Table));
    clock.advance(300ms);
    EXPECT_TRUE(pending.take(Command::TipDealer, Link::Table)) << "a deliberate press";
}

TEST_F(PendingRequestsTest, AChangeOfLinkLetsGoOfWhatWasOutOnIt)
{
    EXPECT_FALSE(letGo(Link::Hall)) << "nothing was out";
    ASSERT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
    ASSERT_TRUE(pending.take(Command::SitDown, Link::Table));
    clock.advance(1s);

    EXPECT_TRUE(letGo(Link::Table));
    EXPECT_TRUE(pending.isOut(Command::SlotSpin)) << "the other link";
    EXPECT_FALSE(pending.isWaiting(Command::SitDown));
    EXPECT_FALSE(letGo(Link::Table)) << "once for each request";

    EXPECT_TRUE(letGo(Link::Hall));
    EXPECT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
    settle(Command::SlotSpin);
    EXPECT_FALSE(letGo(Link::Hall)) << "an answered request";
}

TEST_F(PendingRequestsTest, AnAnswerToNothingOutChangesNothing)
{
    settle(Command::SlotSpin);
    EXPECT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
    clock.advance(1s);
    settle(Command::WheelSpin);
    EXPECT_TRUE(pending.isOut(Command::SlotSpin));
}

TEST_F(PendingRequestsTest, ARequestUnansweredForTheDeadlineIsOverdueUntilLetGo)
{
    ASSERT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
    clock.advance(5s);
    ASSERT_TRUE(pending.take(Command::TipDealer, Link::Table));
    clock.advance(protocol::kAnswerDeadline - 5s - 1ms);
    EXPECT_TRUE(pending.overdue().empty()) << "a slow answer is still awaited";

    clock.advance(1ms);
    EXPECT_EQ(pending.overdue(), std::vector{Command::SlotSpin});
    pending.letGo(Command::SlotSpin);
    EXPECT_FALSE(pending.isOut(Command::SlotSpin));
    EXPECT_TRUE(pending.isOut(Command::TipDealer));
    EXPECT_TRUE(pending.overdue().empty()) << "once for each request";
    EXPECT_FALSE(settle(Command::SlotSpin)) << "its late answer finds nothing out";

    EXPECT_TRUE(settle(Command::TipDealer));
    clock.advance(1min);
    EXPECT_TRUE(pending.overdue().empty()) << "an answered request";
}

// Only a request that an answer settles may wait for one: `AskedRequest` is made from no other, at compile time.
static_assert(protocol::isAnswered(Command::SlotSpin));
static_assert(protocol::isAnswered(Command::QuickStartAddress));
static_assert(!protocol::isAnswered(Command::Chat));
static_assert(!protocol::isAnswered(Command::OnlineCounts));
static_assert(protocol::AskedRequest(Command::TipDealer).command() == Command::TipDealer);
