#include "app/Localized.h"
#include "app/UserData.h"
#include "app/UserDefault.h"
#include "protocol/Transport.h"
#include "support/Clock.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "tests/protocol/ProtocolFixture.h"
#include "ui/widgets/StatusIndicators.h"

#include <gmock/gmock.h>

#include <thread>

using testing::HasSubstr;

namespace {

class Links : public ProtocolFixture {
protected:
    void loseHall()
    {
        server().dropConnections();
        ASSERT_TRUE(stepUntil([] { return controller().GetHallLoginStatus() != HallStatus::LoggedIn; }));
    }

    static void handIn(int link, const icBnetPacket& packet)
    {
        _Vede_ProcessPacket(link, packet.data(), packet.size());
    }
    static icBnetPacket roomCards(int count) { return Body().h(0).i(count).packet(4101); }

    /// The table refuses the login and closes the link, as it does with a token that is not the one of the hall's last
    /// login. The link connects again by itself.
    void refuseTableLogin()
    {
        table().send(Command::TableLogin, {1, "Unknown token"});
        step(3);
        table().dropConnections();
        ASSERT_TRUE(stepUntil([&] { return table().connections() == 2 && table().isConnected(); }));
    }
};

} // namespace

TEST_F(Links, TheEntryServerLeadsToTheHallAndTheLogin)
{
    ScriptedServer hall;
    startGame();
    expectRequest(Command::HallAddress);
    server().send(Command::HallAddress, {1});
    step(3);
    EXPECT_EQ(net().GetNetType(), NetType::EntryServer);

    server().send(Command::HallAddress, {0, "127.0.0.1", int{hall.port()}});
    ASSERT_TRUE(stepUntil([&] { return hall.take(Command::FeatureSwitches).has_value(); }));
    EXPECT_FALSE(server().isConnected());
    EXPECT_EQ(controller().GetHallLoginStatus(), HallStatus::Connected);
    EXPECT_EQ(hall.count(Command::GuestLogin), 0);

    hall.send(Command::FeatureSwitches, {"1## 2#0#3"});
    ASSERT_TRUE(stepUntil([] { return controller().m_kaiGuanReceived && controller().isLoaded(); }));
    EXPECT_THAT(controller().m_kaiGuan, testing::ElementsAre(1, 2, 0, 3, 0, 0, 0, 0));

    controller().LoginGameByType(LoginType::Visitor);
    ASSERT_TRUE(stepUntil([&] { return hall.take(Command::GuestLogin).has_value(); }));
    hall.send(Body().i(4).i(321).i(0).s("Ann").s("key").i(1).s("").l(6'000'000'000).l(7'000'000'000).packet(274));
    ASSERT_TRUE(stepUntil([&] { return hall.count(Command::SlotHelp) == 1; }));
    EXPECT_EQ(controller().GetHallLoginStatus(), HallStatus::LoggedIn);
    EXPECT_EQ(net().GetGameID(), 321);
    EXPECT_EQ(g_MyUserData->getNickName(), "Ann");
    EXPECT_EQ(g_MyUserData->getHeaderID(), 4);
    EXPECT_EQ(g_MyUserData->GetMoney(), 6'000'000'000);
    EXPECT_EQ(g_MyUserData->getDiamon(), 7'000'000'000);
    for (const unsigned command : {2050, 2054, 2055, 2057, 2056, 2066})
        EXPECT_EQ(hall.count(static_cast<Command>(command)), 1) << command;
}

TEST_F(Links, ADroppedHallLinkLogsInAgainAndPostsEveryWaitingPurchase)
{
    enterLobby();
    loseHall();
    net().RequirePostPayInfo("first");
    reachHall();
    net().RequirePostPayInfo("second");
    step(3);
    EXPECT_EQ(server().count(Command::PurchaseReport), 0);

    acceptLogin();
    EXPECT_EQ(bodyAt(server(), 1313), Body().s("first").bytes);
    step(3);
    EXPECT_EQ(server().count(Command::PurchaseReport), 0) << "the answer names no report: one goes at a time";
    server().send(Command::Recharge, {0, "", 0, kChips, kDiamonds});
    EXPECT_EQ(bodyAt(server(), 1313), Body().s("second").bytes);
    server().send(Command::Recharge, {0, "", 0, kChips, kDiamonds});
    step(30);
    EXPECT_EQ(server().count(Command::PurchaseReport), 0);
    EXPECT_EQ(server().count(Command::Ranking), 2);
}

// The hall credits a report to the account logged in on its link.
TEST_F(Links, AWaitingPurchaseIsPostedOnlyAtTheLoginOfTheAccountThatMadeIt)
{
    enterLobby();
    loseHall();
    net().RequirePostPayInfo("visitor's");
    controller().LoginGameByType(LoginType::Phone);
    reachHall();
    acceptLogin(Command::PhoneLogin, kUserId + 1);
    net().RequirePostPayInfo("phone's");
    EXPECT_EQ(bodyAt(server(), 1313), Body().s("phone's").bytes);
    server().send(Command::Recharge, {0, "", 0, kChips, kDiamonds});
    step(30);
    EXPECT_EQ(server().count(Command::PurchaseReport), 0) << "the visitor's purchase waits for the visitor";

    controller().LoginGameByType(LoginType::Visitor);
    acceptLogin(Command::GuestLogin, kUserId);
    EXPECT_EQ(bodyAt(server(), 1313), Body().s("visitor's").bytes);
    step(3);
    EXPECT_EQ(server().count(Command::PurchaseReport), 0);
}

TEST_F(Links, TheSlotPayTableIsAskedForAtEachLoginUntilItHasCome)
{
    const auto logInAgain = [&] {
        loseHall();
        reachHall();
        acceptLogin();
        step(3);
    };
    enterLobby();
    logInAgain();
    EXPECT_EQ(server().count(Command::SlotHelp), 2) << "the first answer was lost with the link";

    server().send(Body().h(1).i(1).i(1000).packet(4102));
    ASSERT_TRUE(stepUntil([] { return !controller().m_slotPayTable.empty(); }));
    logInAgain();
    EXPECT_EQ(server().count(Command::SlotHelp), 2);
}

TEST_F(Links, ARefusedLoginComesBackAsAVisitor)
{
    enterLobby();
    DrUserDefault::getInstance()->setIntegerForKey(setting::kLoginType, static_cast<int>(LoginType::Phone));
    loseHall();
    reachHall();
    expectRequest(Command::PhoneLogin);

    server().send(Command::LoginResult, {1, "Wrong password"});
    expectRequest(Command::GuestLogin);
    EXPECT_THAT(textOf("LoginTipNet"), HasSubstr("Wrong password"));
    reachHall();
    acceptLogin(Command::GuestLogin);
}

TEST_F(Links, AnExpiredSocialLoginIsUsedOnlyAtATable)
{
    enterTable();
    DrUserDefault::getInstance()->setIntegerForKey(setting::kLoginType, static_cast<int>(LoginType::Facebook));
    DrUserDefault::getInstance()->setIntegerForKey(setting::kFacebookTokenTime, support::Clock::seconds() - 3601);
    DrUserDefault::getInstance()->setStringForKey(setting::kFacebookIconUrl, "portrait");
    loseHall();
    reachHall();
    acceptLogin(Command::FacebookLogin);
    EXPECT_EQ(bodyAt(server(), 1584), Body().b(0).s("portrait").bytes);

    controller().EnterSumHallScene();
    loseHall();
    reachHall();
    EXPECT_TRUE(stepUntil([] { return controller().GetSceneType() == SceneType::Login; }));
    EXPECT_EQ(server().count(Command::FacebookLogin), 0);
}

TEST_F(Links, AKickClosesTheTableAndALoginElsewhereTheHallToo)
{
    enterTable();
    receive(295, Body().i(799).s(""));
    advance(2);
    EXPECT_FALSE(table().isConnected());
    EXPECT_TRUE(server().isConnected());

    receive(295, Body().i(800).s(""));
    EXPECT_THAT(tip(), HasSubstr(LocalizedIt("str_account_login_other_place")));
    advance(15);
    EXPECT_FALSE(server().isConnected());
}

TEST_F(Links, HeartbeatsAreAnsweredOnTheirOwnLinkAndAnEndedLinkEmptiesTheQueue)
{
    enterLobby();
    connectTable();
    for (int count = 1; count <= 9; ++count)
        server().send(roomCards(count));
    table().send(Command::Heartbeat);
    step(2);
    EXPECT_EQ(g_MyUserData->GetCoin(), 9) << "what has arrived is handled in its frame, in order";
    EXPECT_EQ(table().count(Command::HeartbeatReply), 1);
    EXPECT_EQ(server().count(Command::HeartbeatReply), 0);

    icBnetPacket waiting = roomCards(10);
    net().PushPacketQlib(&waiting);
    net().CloseRoomConnection();
    step(2);
    EXPECT_EQ(g_MyUserData->GetCoin(), 9) << "the end of a link empties the queue";
}

TEST_F(Links, NothingThatArrivesWithALoginElsewhereIsHandledAfterIt)
{
    enterLobby();
    server().send(roomCards(1));
    server().send(Body().i(800).s("").packet(295));
    server().send(roomCards(2));
    step(3);
    EXPECT_EQ(g_MyUserData->GetCoin(), 1);
    EXPECT_THAT(tip(), HasSubstr(LocalizedIt("str_account_login_other_place")));
}

/// A device that manages only a few frames a second finds a hand's worth of messages waiting at each frame. They are
/// all handled in it, so that the player's turn shows when it comes, and not after the server has folded him.
TEST_F(Links, AHandsWorthOfMessagesThatArriveTogetherBringsTheTurnAtOnce)
{
    enterTable();
    table().send(Body().i(0).i(1).i(kUserId).s("Ann").l(kChips).h(0).i(1).packet(4386));
    ASSERT_EQ(bodyAt(table(), 4355), "");
    table().send(tableSettings(1).packet(4368));
    Body snapshot = Body().b(0).i(0).b(3).b(2).b(0).i(0).h(0);
    for (const int seat : {3, 4})
        snapshot.raw(seatedPlayer(seat).bytes).i(0).b(0).h(0);
    table().send(snapshot.packet(4369));
    table().send(Body().b(2).s("Ann").i(1000).h(0).packet(4372));
    advance(2);
    ASSERT_TRUE(controller().GetRoomScene()->IsMySelf(2));

    // The hand starts with seat 2's big blind, and the two others call before it is his turn.
    Body start = Body().b(1).i(1).b(3).b(3);
    start.b(2).i(980).i(20).l(kChips).h(5).b(3).i(800).i(0).l(9000).h(0).b(4).i(790).i(10).l(9000).h(6);
    const std::vector<icBnetPacket> hand = {
        start.packet(4374),
        Body().b(2).h(0x40e).h(0x30e).packet(4375),
        Body().b(3).i(20).i(40).i(800).packet(4380),
        Body().b(3).b(3).i(20).i(780).i(20).l(9000).packet(4379),
        Body().b(4).i(10).i(40).i(790).packet(4380),
        Body().b(4).b(3).i(10).i(780).i(20).l(9000).packet(4379),
        Body().b(2).i(0).i(40).i(980).packet(4380),
    };
    for (const icBnetPacket& message : hand)
        table().send(message);
    step(2);
    EXPECT_EQ(g_RoomConfig.m_lastTurn, (TurnOffer{.seat = 2, .call = 0, .minRaise = 40, .maxRaise = 980}));
    EXPECT_TRUE(stepUntil([] { return findNode("Actions")->isVisibleInTree(); }, 3)) << "once the cards are dealt";
}

TEST_F(Links, AnOutsideTransportReachesTheSameHandlers)
{
    enterLobby();
    handIn(7, Body().packet(0));
    handIn(4, Body().packet(0));
    _Vede_ProcessPacket(4, roomCards(1).data(), 14);
    EXPECT_EQ(net().PopPacket(), nullptr);

    std::thread transport([] {
        for (int count = 1; count <= 20; ++count)
            handIn(4, roomCards(count));
    });
    step(5);
    transport.join();
    step(20);
    EXPECT_EQ(g_MyUserData->GetCoin(), 20);
    EXPECT_EQ(server().count(Command::HeartbeatReply), 1);
}

TEST_F(Links, TheTableLinkComesBackAfterADrop)
{
    enterTable();
    table().dropConnections();
    EXPECT_EQ(bodyAt(table(), 289), Body().i(kUserId).s("token").bytes);
}

/// A probe that has no answer after 3 s shows no signal, but the table waits for a slow link as the hall does: only a
/// link that has said nothing for 10 s while a probe was out is connected again. Leaving the table ends the probes.
TEST_F(Links, ASlowTableIsWaitedForAndASilentOneConnectedAgain)
{
    enterTable();
    receive(4386, Body().i(0).i(1).i(kUserId).s("Ann").l(kChips).h(0).i(1));
    receive(4368, tableSettings(1));
    const auto* signal = dynamic_cast<const CSignalIndicator*>(findNode("SignalNode")->getParent());
    ASSERT_TRUE(signal);
    // Two bars are always lit, and they flash when there is no signal at all.
    const auto bars = [signal] {
        int lit = 0;
        for (const char* bar : {"SignalNo1", "SignalNo2", "SignalNo3", "SignalNo4"})
            lit += signal->findDescendant(bar)->isVisible();
        return signal->isFlashing() ? 0 : lit;
    };

    ASSERT_TRUE(stepUntil([&] { return table().take(Command::LatencyProbe).has_value(); }));
    advance(0.2f);
    table().send(Command::LatencyProbe);
    ASSERT_TRUE(stepUntil([&] { return bars() == 4; }, 0.2f));

    // Each probe is answered 3.2 s late, as on a link 1.6 s late each way: no signal for a moment, then the lowest
    // level for the late answer, and the same link all along.
    for (int probe = 0; probe < 6; ++probe) {
        ASSERT_TRUE(stepUntil([&] { return table().take(Command::LatencyProbe).has_value(); }, 11));
        advance(3.1f);
        EXPECT_EQ(bars(), 0) << probe;
        advance(0.1f);
        table().send(Command::LatencyProbe);
        EXPECT_TRUE(stepUntil([&] { return bars() == 2; }, 0.5f)) << probe;
    }
    EXPECT_EQ(table().connections(), 1);

    // The probes go unanswered, but the table talks of other things, and that is life too.
    for (int second = 0; second < 30; second += 2) {
        table().send(Command::PlayersPresent, {0});
        advance(2);
    }
    EXPECT_EQ(bars(), 0);
    EXPECT_EQ(table().connections(), 1);

    // Then it falls silent, and is connected again half a second after 10 s of silence.
    advance(7.5f);
    EXPECT_EQ(table().connections(), 1);
    advance(1.5f);
    EXPECT_EQ(table().connections(), 2);
    EXPECT_EQ(bodyAt(table(), 289), Body().i(kUserId).s("token").bytes);

    net().StopTestNetSpeed();
    const int probes = table().count(Command::LatencyProbe);
    advance(30);
    EXPECT_EQ(table().count(Command::LatencyProbe), probes);
    EXPECT_EQ(table().connections(), 2);
}

/// The table scene outlives its link for a moment when the player leaves: the probe that was out must not bring the
/// link back and the player to a table again.
TEST_F(Links, AClosedTableLinkStaysClosedWhileItsProbeIsOut)
{
    enterTable();
    receive(4368, tableSettings(1));
    ASSERT_TRUE(stepUntil([&] { return table().take(Command::LatencyProbe).has_value(); }));
    advance(1);
    net().CloseRoomConnection();
    advance(25);
    EXPECT_EQ(table().connections(), 1);
    EXPECT_EQ(table().count(Command::TableLogin), 0);
}

/// The hall has handed out a new token by a login whose answer was lost. The table refuses the old one, and no table
/// login goes with it again, however often the link connects: the signal shows that the link is away, the hall is
/// asked for a login, and the table link logs in with the token that it brings.
TEST_F(Links, ARefusedTableLoginGoesAgainWithTheHallsNextToken)
{
    enterTable();
    refuseTableLogin();
    const auto* signal = dynamic_cast<const CSignalIndicator*>(findNode("SignalNode")->getParent());
    ASSERT_TRUE(signal);
    EXPECT_TRUE(signal->isFlashing());
    expectRequest(Command::GuestLogin);
    for (int drop = 0; drop < 3; ++drop) {
        advance(2);
        table().dropConnections();
    }
    advance(2);
    EXPECT_EQ(table().count(Command::TableLogin), 0);
    EXPECT_TRUE(table().isConnected());

    server().send(Command::AccountData, {1, kUserId, 0, "Tester", "fresh", 0, "", kChips, kDiamonds});
    EXPECT_EQ(bodyAt(table(), 289), Body().i(kUserId).s("fresh").bytes);
    EXPECT_EQ(table().count(Command::TableLogin), 0);
}

/// Without a new token the entry, which shows no table yet, ends in the game hall at the deadline of the way in, which
/// the link's reconnections do not put off.
TEST_F(Links, ARefusedTableLoginThatGetsNoNewTokenEndsTheEntryAtTheDeadline)
{
    enterTable();
    refuseTableLogin();
    for (int drop = 0; drop < 6; ++drop) {
        advance(3);
        table().dropConnections();
    }
    ASSERT_EQ(controller().GetSceneType(), SceneType::Room);
    advance(2.5f);
    EXPECT_EQ(controller().GetSceneType(), SceneType::GameHall);
    EXPECT_FALSE(tip().empty());
    EXPECT_EQ(table().count(Command::TableLogin), 0);
    advance(5);
    EXPECT_FALSE(table().isConnected());
}

TEST_F(Links, AFailingTableLinkLeavesAHallLoginItsAnswers)
{
    enterLobby();
    icBnetPacket answer = Body().i(0).s("").packet(272);
    for (const HallStatus status : {HallStatus::LoginSent, HallStatus::LoggedIn}) {
        controller().SetHallLoginStatus(status);
        net().PushPacketQlib(&answer);
        net().OnDisconnect_Room(0);
        EXPECT_EQ(net().PopPacketQlib() != nullptr, status == HallStatus::LoginSent);
    }
}
