#include "protocol/PendingRequests.h"
#include "protocol/Answers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <type_traits>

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

/// A request let go at the deadline whose recovery asks the server again may still be answered: one link delivers in
/// order, so the next answer of its kind is its own, and the same request sent again waits for the one after.
TEST_F(PendingRequestsTest, ALateAnswerGoesToTheRequestLetGoAndTheNextToTheOneOut)
{
    ASSERT_TRUE(pending.take(Command::WebPay, Link::Hall));
    clock.advance(protocol::kAnswerDeadline);
    pending.letGo(Command::WebPay);
    ASSERT_TRUE(pending.take(Command::WebPay, Link::Hall));

    const protocol::PendingRequests::Settlement first = answer(Command::WebPay);
    EXPECT_TRUE(first.settled.empty());
    EXPECT_EQ(first.letGo, Command::WebPay);
    EXPECT_TRUE(pending.isOut(Command::WebPay));

    const protocol::PendingRequests::Settlement second = answer(Command::WebPay);
    EXPECT_EQ(second.settled, std::vector{Command::WebPay});
    EXPECT_EQ(second.letGo, std::nullopt);
}

/// Once the server has answered something that went after the request let go, or its link has changed, its answer
/// will not come, and the next one of its kind is the new request's own.
TEST_F(PendingRequestsTest, ARequestLetGoIsForgottenOnceSomethingLaterIsAnswered)
{
    const std::function<void()> endings[] = {
        [&] {
            pending.note(Command::GuestLogin, Link::Hall);
            pending.settle(Command::LoginResult, {});
        },
        [&] {
            ASSERT_TRUE(pending.take(Command::ExchangeDiamonds, Link::Hall));
            EXPECT_TRUE(settle(Command::ExchangeDiamonds));
        },
        [&] { pending.letGo(Link::Hall); },
    };
    for (const auto& ending : endings) {
        clock.advance(1s);
        ASSERT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
        clock.advance(protocol::kAnswerDeadline);
        pending.letGo(Command::SlotSpin);
        ending();
        ASSERT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
        EXPECT_TRUE(settle(Command::SlotSpin));
    }

    // The other link says nothing of this one.
    clock.advance(1s);
    ASSERT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
    clock.advance(protocol::kAnswerDeadline);
    pending.letGo(Command::SlotSpin);
    pending.letGo(Link::Table);
    ASSERT_TRUE(pending.take(Command::SlotSpin, Link::Hall));
    EXPECT_FALSE(settle(Command::SlotSpin));
    EXPECT_TRUE(settle(Command::SlotSpin));
}

/// Each let-go asks for the account data with a login of its own, and the hall answers in order: the late answers of
/// the three requests, which went before the logins, then the logins' own. No login's answer is taken for the order
/// sent again after them, which waits for its own answer.
TEST_F(PendingRequestsTest, ThreeLetGosAndTheirLoginsLeaveTheOrderSentAgainItsOwnAnswer)
{
    const Command letGos[] = {Command::WheelSpin, Command::WebPay, Command::ExchangeDiamonds};
    for (const Command request : letGos) {
        ASSERT_TRUE(pending.take(request, Link::Hall));
        clock.advance(1s);
    }
    clock.advance(protocol::kAnswerDeadline - 3s);
    for (const Command request : letGos) {
        ASSERT_EQ(pending.overdue().front(), request);
        pending.letGo(request);
        pending.note(Command::GuestLogin, Link::Hall);
        clock.advance(1s);
    }
    ASSERT_TRUE(pending.take(Command::WebPay, Link::Hall));

    EXPECT_EQ(answer(Command::WheelSpin).letGo, Command::WheelSpin);
    const protocol::PendingRequests::Settlement first = answer(Command::WebPay);
    EXPECT_EQ(first.letGo, Command::WebPay) << "the first order's answer";
    EXPECT_TRUE(first.settled.empty());
    EXPECT_TRUE(pending.isOut(Command::WebPay));
    EXPECT_EQ(answer(Command::ExchangeDiamonds).letGo, Command::ExchangeDiamonds);
    for (int login = 0; login < 3; ++login)
        EXPECT_TRUE(pending.settle(Command::LoginResult, {}).reply);
    EXPECT_TRUE(pending.isOut(Command::WebPay));
    EXPECT_EQ(answer(Command::WebPay).settled, std::vector{Command::WebPay}) << "the second order's own answer";
    EXPECT_FALSE(pending.isOut(Command::WebPay));
}

/// The hall drops a ranking, and the ranking that the end of a table entry asks for is answered: that answer is to the
/// second ranking, for the first one is forgotten at the deadline, and it tells that the table's address let go
/// between the two will not be answered. The quick start that follows gets its own answer.
TEST_F(PendingRequestsTest, AReplyThatNeverComesShiftsNothingAfterIt)
{
    pending.note(Command::Ranking, Link::Hall);
    clock.advance(1s);
    ASSERT_TRUE(pending.take(Command::TableAddress, Link::Hall));
    clock.advance(protocol::kAnswerDeadline);
    ASSERT_EQ(pending.overdue(), std::vector{Command::TableAddress});
    pending.letGo(Command::TableAddress);
    pending.note(Command::Ranking, Link::Hall);
    clock.advance(100ms);
    pending.settle(Command::Ranking, {});

    ASSERT_TRUE(pending.take(Command::QuickStartAddress, Link::Hall));
    const std::array both{Command::TableAddress, Command::QuickStartAddress};
    const protocol::PendingRequests::Settlement quickStart = pending.settle(Command::TableAddress, both);
    EXPECT_EQ(quickStart.letGo, std::nullopt) << "the address let go keeps no late entry";
    EXPECT_EQ(quickStart.settled, std::vector{Command::QuickStartAddress});
    EXPECT_FALSE(pending.isOut(Command::QuickStartAddress));
}

/// A reply tells which request it is to, so that a login's answer is known for that login's own. One whose request
/// has been forgotten, with its link or at the deadline, is to none.
TEST_F(PendingRequestsTest, AReplyTellsWhichRequestItIsTo)
{
    const protocol::Sent first = pending.note(Command::PhoneLogin, Link::Hall);
    const protocol::Sent second = pending.note(Command::PhoneLogin, Link::Hall);
    EXPECT_NE(first, second);
    EXPECT_EQ(pending.settle(Command::LoginResult, {}).reply, first);
    EXPECT_EQ(pending.settle(Command::LoginResult, {}).reply, second);
    EXPECT_EQ(pending.settle(Command::LoginResult, {}).reply, std::nullopt);

    pending.note(Command::PhoneLogin, Link::Hall);
    clock.advance(protocol::kAnswerDeadline);
    const protocol::Sent afterTheDeadline = pending.note(Command::GuestLogin, Link::Hall);
    EXPECT_EQ(pending.settle(Command::LoginResult, {}).reply, afterTheDeadline);

    pending.note(Command::PhoneLogin, Link::Hall);
    pending.letGo(Link::Hall);
    EXPECT_EQ(pending.settle(Command::LoginResult, {}).reply, std::nullopt);
}

/// A let-go that asks nothing after it keeps nothing: no later answer could tell its answer from the next request's.
TEST_F(PendingRequestsTest, ARequestLetGoThatAsksNothingAgainAwaitsNoLateAnswer)
{
    ASSERT_TRUE(pending.take(Command::SendCode, Link::Hall));
    clock.advance(protocol::kAnswerDeadline);
    pending.letGo(Command::SendCode);
    ASSERT_TRUE(pending.take(Command::SendCode, Link::Hall));
    EXPECT_TRUE(settle(Command::SendCode));
}

/// One answer that two requests share goes to the request let go, and settles neither.
TEST_F(PendingRequestsTest, ALateAnswerThatTwoRequestsShareGoesToTheOneLetGoAlone)
{
    ASSERT_TRUE(pending.take(Command::TableAddress, Link::Hall));
    clock.advance(protocol::kAnswerDeadline);
    pending.letGo(Command::TableAddress);
    ASSERT_TRUE(pending.take(Command::QuickStartAddress, Link::Hall));

    const std::array both{Command::TableAddress, Command::QuickStartAddress};
    EXPECT_EQ(pending.settle(Command::TableAddress, both).letGo, Command::TableAddress);
    EXPECT_TRUE(pending.isOut(Command::QuickStartAddress));
    EXPECT_EQ(pending.settle(Command::TableAddress, both).settled, std::vector{Command::QuickStartAddress});
}

/// The table's state is written in reply to the question for the table, which each connection asks. It answers what
/// went before that question, and nothing that went after it.
TEST_F(PendingRequestsTest, AnAnswerWrittenInReplySettlesOnlyWhatWentBeforeItsQuestion)
{
    ASSERT_TRUE(pending.take(Command::ChangeTable, Link::Table));
    pending.note(Command::RequestTableInfo, Link::Table);
    ASSERT_TRUE(pending.take(Command::TipDealer, Link::Table));

    const std::array asked{Command::ChangeTable, Command::TipDealer};
    EXPECT_EQ(pending.settle(Command::TableBaseInfo, asked).settled, std::vector{Command::ChangeTable});
    EXPECT_TRUE(pending.isOut(Command::TipDealer));

    pending.note(Command::RequestTableInfo, Link::Table);
    EXPECT_EQ(pending.settle(Command::TableBaseInfo, asked).settled, std::vector{Command::TipDealer});
}

/// One question for the table brings the table's state and, to a seated player, his own seat: both are written in reply
/// to it, and neither settles the seat asked for after it.
TEST_F(PendingRequestsTest, BothRepliesToOneQuestionAreToThatQuestion)
{
    pending.note(Command::RequestTableInfo, Link::Table);
    ASSERT_TRUE(pending.take(Command::SitDown, Link::Table));
    const std::array asked{Command::SitDown};
    EXPECT_TRUE(pending.settle(Command::TableBaseInfo, {}).settled.empty());
    EXPECT_TRUE(pending.settle(Command::OwnSeatRestored, asked).settled.empty());
    EXPECT_TRUE(pending.isOut(Command::SitDown));
    EXPECT_EQ(pending.settle(Command::SitDownAccepted, asked).settled, std::vector{Command::SitDown});
}

// Only a request that an answer settles may wait for one: `AskedRequest` is made from no other, at compile time.
static_assert(protocol::isAnswered(Command::SlotSpin));
static_assert(protocol::isAnswered(Command::QuickStartAddress));
static_assert(!protocol::isAnswered(Command::Chat));
static_assert(!protocol::isAnswered(Command::OnlineCounts));
static_assert(protocol::AskedRequest(Command::TipDealer).command() == Command::TipDealer);
// Each row states what its late answer does: a row that leaves it out does not compile.
static_assert(!std::is_default_constructible_v<decltype(protocol::WaitingRequest::late)>);
