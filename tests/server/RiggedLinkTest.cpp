/*
 * Checks how a hall link behaves when requests are swallowed or answers held back. A test fills
 * rigging() first, then sends a spin and moves the time with run, comparing what has arrived with
 * what control() says was really played. The pauses are chosen to fall just before or after a
 * delay ends, so they have to change along with it.
 */
#include "tests/server/ServerFixture.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr server::Chips kWelcome = 100'000;
// The prize of 10'000 less the bet of 100.
constexpr server::Chips kSlotWin = 9'900;

class RiggedLinkTest : public ServerFixture {
protected:
    // Two results, so that the number left tells whether a spin was played.
    RiggedLinkTest() { rigging().slotResults = {{2, 2, 2}, {2, 2, 2}}; }

    // Does not wait for the answer, which may be held or never come.
    static void spin(Player& player) { player.hall->send(Message(Command::SlotSpin).int32(100)); }

    /// What has come on the link since the last look, heartbeats left out.
    static std::vector<Command> messages(Player& player)
    {
        std::vector<Command> seen = player.hall->takeSeen();
        std::erase(seen, Command::Heartbeat);
        return seen;
    }

    static unsigned command(Command command) { return static_cast<unsigned>(command); }
};

} // namespace

TEST_F(RiggedLinkTest, ASwallowedRequestIsNeverHandledAndTheNextOneIs)
{
    Player me = logIn();
    me.hall->takeSeen();
    rigging().requestsToSwallow = {command(Command::SlotSpin)};
    spin(me);
    run(1s);
    EXPECT_THAT(me.hall->takeSeen(), IsEmpty());
    // Unlike a lost answer, a swallowed request leaves the link open.
    EXPECT_FALSE(me.hall->isClosedByServer());
    EXPECT_EQ(control().player().chips, kWelcome) << "no bet was taken";
    EXPECT_EQ(rigging().slotResults.size(), 2) << "no reels were turned";
    EXPECT_THAT(rigging().requestsToSwallow, IsEmpty());

    spin(me);
    EXPECT_THAT(fields(me.hall->await(Command::SlotSpin), "iil"), ElementsAre(1, 10'000, kWelcome + kSlotWin));
}

TEST_F(RiggedLinkTest, AHeldAnswerComesLateWithAllBehindItWhileTheHeartbeatAndOtherLinksGoOn)
{
    Player other = logIn("device-2");
    // Logs in last, so control() acts on this player's account.
    Player me = logIn();
    other.hall->takeSeen();
    me.hall->takeSeen();
    rigging().heartbeatEvery = 1s;
    rigging().answersToHold.emplace(command(Command::SlotSpin), 5s);

    spin(me);
    run(200ms);
    EXPECT_EQ(control().player().chips, kWelcome + kSlotWin) << "the spin is played at once";
    control().setBalance(server::Currency::Chips, 5000);
    other.hall->send(Message(Command::LoginReward));
    run(500ms);
    EXPECT_THAT(other.hall->takeSeen(), Contains(Command::LoginReward));

    // About 4.7 s after the spin, still inside the hold of 5 s; the next 400 ms go past its end.
    run(4000ms);
    const std::vector<Command> meanwhile = me.hall->takeSeen();
    EXPECT_THAT(meanwhile, Not(IsEmpty()));
    EXPECT_THAT(meanwhile, Each(Command::Heartbeat));
    run(400ms);
    const std::vector<Command> later = messages(me);
    ASSERT_THAT(later, Contains(Command::AccountData));
    EXPECT_EQ(later.front(), Command::SlotSpin) << "what was sent after the held answer waited behind it";
    EXPECT_THAT(rigging().answersToHold, IsEmpty());

    spin(me);
    run(200ms);
    EXPECT_THAT(messages(me), ElementsAre(Command::SlotSpin)) << "a hold counts one request";
}

TEST_F(RiggedLinkTest, ALinkThatEndsWhileItHoldsDropsWhatItHeld)
{
    Player me = logIn();
    me.hall->takeSeen();
    rigging().answerDelay = 300ms;
    rigging().answersToHold.emplace(command(Command::SlotSpin), 5s);
    me.hall->send(Message(Command::LoginReward));
    run(100ms);
    spin(me);
    run(100ms);
    control().dropHallLinks();
    // Runs beyond the 5 s, so the held answer would have shown up if it had survived the end of
    // the link.
    run(6s);
    EXPECT_THAT(messages(me), ElementsAre(Command::LoginReward)) << "what went before the held answer still comes";
    EXPECT_TRUE(me.hall->isClosedByServer());
}
