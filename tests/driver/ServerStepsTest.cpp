/*
 * Runs the game's protocol client against the local server and checks that both understand each
 * other. Requests go out through the client, script lines rig the server and wait for its state,
 * and the client's own data is then examined. The short waits let answers reach the client,
 * because a server expectation passes as soon as the server has changed.
 */
#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "protocol/NetSystem.h"
#include "server/LocalServer.h"
#include "tests/driver/StageFixture.h"
#include "tests/driver/Steps.h"

#include <gmock/gmock.h>

using testing::SizeIs;

namespace {

/// The real protocol client against the local server. It is worked through its requests, so no screen is involved.
class ServerStepsTest : public testing::Test, protected driver::StageFixture {
protected:
    ServerStepsTest() : StageFixture("TH") {}

    static CZelcoMain& controller() { return *CZelcoMain::instance(); }
    static CNetSystem& net() { return *CNetSystem::instance(); }

    void run(std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            ASSERT_NO_THROW(driver::runLine(*m_stage, {.words = driver::splitWords(line)})) << line;
    }

    void logIn()
    {
        // Set before the login, so that no reward changes the balance awaited below.
        run({"server daily-reward off"});
        ASSERT_TRUE(m_stage->waitUntil([] { return controller().m_kaiGuanReceived && controller().isLoaded(); }));
        controller().LoginGameByType(LoginType::Visitor);
        run({"server expect chips 100000", "wait 2"});
    }
};

} // namespace

TEST_F(ServerStepsTest, TheClientUnderstandsWhatTheHallSends)
{
    logIn();
    const CZelcoMain& hall = controller();
    EXPECT_EQ(hall.GetLevelByMoney(g_MyUserData->GetMoney()).smallBlind, 50);
    EXPECT_THAT(hall.m_roomTaxes, SizeIs(4));
    EXPECT_THAT(hall.m_serverAreas, SizeIs(10));
    EXPECT_THAT(hall.m_systemMsgList, SizeIs(3));
    EXPECT_THAT(hall.m_slotPayTable, SizeIs(22));
    EXPECT_THAT(hall.m_shopItems,
                testing::Optional(testing::AllOf(SizeIs(6), testing::Each(testing::Pair(testing::_, SizeIs(12))))));
    ASSERT_THAT(hall.m_ranking, SizeIs(30));
    EXPECT_EQ(hall.m_ranking.back().rank, 30);
    EXPECT_EQ(hall.m_luckyWheel.freeSpins, 1);

    // The exchange takes 15 of the 40 diamonds, and the remaining 25 must show on the server and
    // then in the client.
    run({"server diamonds 40", "wait 1"});
    net().RequireBindAliAccount("me@example.org", "Me");
    net().RequireDuiHuanDiamond(15);
    run({"server expect diamonds 25", "wait 1"});
    EXPECT_EQ(g_MyUserData->getDiamon(), 25);
}

TEST_F(ServerStepsTest, ARiggedHandEndsAsScripted)
{
    logIn();
    // Hands are held at 0 until seats, cards and orders are in place, and "server hands 1" then
    // lets a single one be played.
    run({"server hands 0", "server bots 2:3000 7:500", "server policy call"});
    net().ConnectTheRoom(server::kLoopback, m_stage->server().port());
    run({"server expect seat 0", "wait 1"});
    net().UserRequireSitDown(5, 2000);
    run({"server expect stack 2000", "server button 5", "server deal 5:KsKd 2:QsQd 7:AsAd board:2c7d9h3sJc",
         "server bot 7 all-in", "server hands 1", "server wait-turn"});
    net().HandleUserRequireChipIn(5, PlayerAction::Raise, 2000);
    // Seat 7 is in for 500 and wins 3 x 500 = 1500 with the aces. The other two have 1500 more
    // each in play, and the kings take that 3000. Seat 2 keeps 3000 - 2000 = 1000, and the
    // player's chips rise from 100000 by his gain of 1000.
    run({"server wait-hand-over", "server expect stack:7 1500", "server expect stack:2 1000",
         "server expect stack 3000", "server remember mine chips", "expect-equal $mine 101000"});

    // A wrong expectation has to throw, or the passing ones above would prove nothing.
    EXPECT_THROW(driver::runLine(*m_stage, {.words = {"server", "expect", "stack", "2999"}}), driver::Failure);
}
