#include "app/Localized.h"
#include "app/UserData.h"
#include "popups/PopupNames.h"
#include "protocol/Json.h"
#include "protocol/JsonCommands.h"
#include "table/scene/RoomConfig.h"
#include "tests/protocol/ProtocolFixture.h"
#include "ui/widgets/Popups.h"

#include <fmt/format.h>

#include <functional>

namespace {

std::string hex(std::string_view bytes)
{
    std::string digits;
    for (const unsigned char byte : bytes)
        digits += fmt::format("{:02x}", byte);
    return digits;
}

struct Sample {
    unsigned command;
    std::function<void()> send;
    std::string body; ///< In hexadecimal, with spaces between the fields.
};

class Requests : public ProtocolFixture {
protected:
    /// The table's welcome, at the first entry and again after a new connection.
    static Body welcome() { return Body().i(0).i(1).i(kUserId).s("Ann").l(kChips).i(1); }
    static Body welcomeBack() { return Body().i(0).i(1).i(kUserId).s("Ann").l(kChips).h(0).i(1); }
    /// A table with nobody at it, between hands.
    static Body emptySnapshot() { return Body().b(0).i(0).b(0).b(0).b(0).i(0).h(0); }

    void expectBodies(ScriptedServer& server, const std::vector<Sample>& samples)
    {
        for (Sample sample : samples) {
            while (server.take(static_cast<Command>(sample.command))) {
            }
            sample.send();
            std::erase(sample.body, ' ');
            EXPECT_EQ(hex(bodyAt(server, sample.command)), sample.body) << "command " << sample.command;
        }
    }
};

} // namespace

TEST_F(Requests, HallRequestsHaveTheirAgreedBytes)
{
    enterLobby();
    const mobileRegist_t account{"p", "c", "n", 7, 0, "w", 1, "d"};
    const std::string accountBytes =
        "000000027000 000000026300 000000026e00 00000007 00000000 000000027700 00000001 000000026400";
    // clang-format off
    expectBodies(server(), {
        {1025, [] { net().RequireHallAddress(); }, ""},
        {307, [] { net().RequireNewestKaiGuan(); }, "00000002 00000002 00000006363631383100"},
        {259, [] { net().LoginHallServer_Vistor({1, "a", "b", {1, 1, 4, 1}}); },
         "01 000000026100 000000026200 00000001 00000001 00000004 00000001"},
        {278, [] { net().LoginHallServer_FB({"g", "i", "n", "u", 2}); },
         "000000027500 000000026e00 000000026700 000000026900 00000002"},
        {292, [] { net().LoginHallServer_Phone("a", "b"); }, "000000026100 000000026200"},
        {290, [] { net().RequireChangeUserInfo(1, 7, "a"); }, "00000007 00000001 000000026100"},
        {296, [] { net().RequireSendCode("a"); }, "000000026100"},
        {291, [&] { net().RequireBindAccount(account); }, accountBytes},
        {305, [&] { net().RequireRegistAccount(account); }, accountBytes},
        {293, [] { net().RequireMobileForgetPassword("a", "b", "c"); }, "000000026100 000000026200 000000026300"},
        {1584, [] { net().RequestUploadUserHeader(0, "a"); }, "00 000000026100"},
        {2050, [] { net().RequestVersionTexas(2, 3); }, "00000002 00000003"},
        {1572, [] { net().RequireUpLoadClientVersion(); }, "03 000019da 00000001 00000002"},
        {2055, [] { net().RequireTexasPersionalInfo(); }, ""},
        {2056, [] { net().RequireTexasCircleArea(5); }, "00000005"},
        {2057, [] { net().RequireTexasSystemMsg(4); }, "00000004"},
        {2048, [] { net().RequireTexasAddress(50, 1, 2); }, "00000032 00000001 00000002"},
        {2049, [] { net().RequireTexasQuickStartAddress(1, 2); }, "00000001 00000002"},
        {1305, [] { net().RequirePayRecord(); }, ""},
        {1312, [] { net().RequireWebPayURL("\"\xff\n"); }, "0000000422ff0a00"},
        {1313, [] { net().RequirePostPayInfo("a"); }, "000000026100"},
        {1128, [] { net().RechangeFromServer(3, "a"); }, "00000002 00000003 000000026100"},
        {1117, [] { net().RequireBindAliAccount("a", "王"); }, "000000026100 00000004e78e8b00"},
        {1315, [] { net().RequireDuiHuanDiamond(20); }, "00000014"},
        {1577, [] { net().RequestVersionReward(); }, ""},
        {2065, [] { net().RequestLoginReward(); }, ""},
        {1586, [] { net().RequireLuckTurn(); }, ""},
        {4103, [] { net().RequireSlotSpin(250); }, "000000fa"},
    });
    // clang-format on
}

TEST_F(Requests, TableRequestsHaveTheirAgreedBytes)
{
    enterLobby();
    connectTable();
    // clang-format off
    expectBodies(table(), {
        {4353, [] { net().UserQuickStart(9, 3, 1, 2); }, "09 00000003 01 00000002"},
        {4410, [] { net().UserEnterLimitRoom(50, 5, 3, 1, 2); }, "00000032 05 00000003 01 00000002"},
        {4416, [] { net().RequireEnterRoomNo(6, 7); }, "00000006 00000007"},
        {4415, [] { net().RequestChangeTable(5, 3, 1); }, "05 00000003 01"},
        {4355, [] { net().HandleUserRequireTableInfo(); }, ""},
        {4356, [] { net().UserRequireSitDown(3, 1000); }, "03 000003e8"},
        {4360, [] { net().UserRequireStandUp(); }, ""},
        {4354, [] { net().UserQuitRoom(); }, ""},
        {4417, [] { net().RequireShowUserCard(0x40e, 0); }, "040e 0000"},
        {4097, [] { net().ReuqireUserChat("a", -1); }, "000000026100 ffffffff"},
        {4100, [] { net().UserVoiceChatStatus(1); }, "01"},
        {4363, [] { net().RequestPropByMoney(10); }, "0000000a"},
        {4412, [] { net().RequestHeguanInteractive(1001, 4); }, "000003e9 04"},
        {4419, [] { net().RequireBaoXiangInfo(); }, ""},
        {4420, [] { net().RequireBaoXiangReward(); }, ""},
    });
    // clang-format on

    net().HandleUserRequireChipIn(5, PlayerAction::Raise, 200);
    step();
    EXPECT_EQ(table().take(Command::Act).value().toHexString(), "00124943010100001105000000000004000000c8");
}

TEST_F(Requests, TheEntryModeChoosesTheEntryRequest)
{
    enterLobby();
    connectTable();
    controller().m_roomPeopleCount = 5;
    controller().m_discuitId = 3;
    controller().m_roomSpeed = 1;
    controller().m_chosenSmallBlind = 50;
    g_RoomConfig.m_roomType = RoomType::Diamonds;
    g_RoomConfig.m_followUser = {.userId = 7, .roomId = 6};
    const auto enter = [](EnterRoomMode mode) {
        return [mode] {
            // The table takes each entry, so that the next may go.
            receive(4367, welcome());
            g_RoomConfig.m_enterRoomMode = mode;
            receive(4365);
        };
    };
    expectBodies(table(), {{4353, enter(EnterRoomMode::QuickStart), "05 00000003 01 00000002"},
                           {4353, enter(EnterRoomMode::LobbyQuickStart), "05 00000003 01 00000001"},
                           {4410, enter(EnterRoomMode::ChosenStake), "00000032 05 00000003 01 00000002"},
                           {4416, enter(EnterRoomMode::FollowPlayer), "00000006 00000007"}});

    enter(EnterRoomMode::Redirected)();
    EXPECT_TRUE(stepUntil([] { return controller().GetSceneType() == SceneType::GameHall; }));
    EXPECT_FALSE(table().isConnected());
}

TEST_F(Requests, JsonDocumentsAreEncodedOrRefused)
{
    enterLobby();
    EXPECT_EQ(EncodeProtocol(R"({"CMD": 999})", false), EncodeResult::UnknownCommand);
    EXPECT_EQ(EncodeProtocol(R"({"CMD": 4103, "Chip": 1)", false), EncodeResult::NotJson);
    EXPECT_EQ(EncodeProtocol(R"({"CMD": 4103, "Chip": "250"})", false), EncodeResult::Sent);
    EXPECT_EQ(hex(bodyAt(server(), 4103)), "000000fa");

    server().take(Command::ShopCatalogue);
    net().RequireShopContent(2, 6, 4);
    EXPECT_EQ(protocol::compactJson(protocol::parseJson(expectRequest(Command::ShopCatalogue).ReadString()).value()),
              R"({"countryid":6,"languageid":4,"platid":2,"versionid":1})");
}

TEST_F(Requests, RepeatedQuestionsAreThrottled)
{
    enterLobby();
    const struct {
        Command command;
        std::function<void()> send;
        int pause;
    } throttles[] = {{Command::OnlineCounts, [] { net().RequireOnlineNums(); }, 160},
                     {Command::Ranking, [] { net().RequestTexasRichRanking(); }, 120},
                     // Answered before each, since none goes while one is out.
                     {Command::PayRecords,
                      [] {
                          receive(1305, Body().i(0));
                          net().RequirePayRecord();
                      },
                      60}};
    for (const auto& [command, send, pause] : throttles) {
        const int before = server().count(command);
        for (const int wait : {1000, pause - 1, 1, 0}) {
            clock().advance(std::chrono::seconds(wait));
            send();
        }
        step();
        EXPECT_EQ(server().count(command) - before, 2) << static_cast<unsigned>(command);
    }
}

/// A spin that the hall leaves unanswered is let go at the deadline, the player is told, and the account data are
/// asked for again by the login in use. Its answer, should it come after all, shows its chips and sends nothing. A
/// wheel's spin that follows it into silence is let go in its turn, without a second word.
TEST_F(Requests, ARequestThatWaitsForTheDeadlineIsLetGoAndTheAccountAskedForAgain)
{
    enterLobby();
    ASSERT_TRUE(net().RequireSlotSpin(100));
    advance(1);
    ASSERT_TRUE(net().RequireLuckTurn());
    const int logins = server().count(Command::GuestLogin);
    advance(kAnswerDeadlineSeconds - 1.5f);
    EXPECT_TRUE(net().isAsked(Command::SlotSpin));
    EXPECT_EQ(server().count(Command::GuestLogin), logins);

    advance(1);
    EXPECT_FALSE(net().isAsked(Command::SlotSpin));
    EXPECT_TRUE(net().isAsked(Command::WheelSpin));
    EXPECT_EQ(tip(), LocalizedIt("str_unanswered_balance"));
    EXPECT_EQ(server().count(Command::GuestLogin), logins + 1);
    const engine::Ref<engine::Node> banner = findNode("TopTipMsg");

    receive(4103, Body().i(0).i(0).l(12345).h(0));
    EXPECT_EQ(g_RoomConfig.ownChips(), 12345);
    advance(1);
    EXPECT_FALSE(net().isAsked(Command::WheelSpin));
    EXPECT_EQ(findNode("TopTipMsg"), banner.get()) << "the banner told once";
    EXPECT_TRUE(banner->getParent());
    EXPECT_EQ(server().count(Command::SlotSpin), 1);
}

/// At the deadline the link holds, and the player is told that the server has not answered and what follows for what
/// he asked. Of requests let go one after another he is told once, unless a later one brings weightier news.
TEST_F(Requests, TheDeadlineTellsThatTheServerHasNotAnsweredAndWhatFollows)
{
    enterLobby();
    const struct {
        const char* name;
        std::function<bool()> ask;
        const char* tip;
    } cases[] = {
        {"order", [] { return net().RequireWebPayURL("{}"); }, "str_unanswered_try_again"},
        {"payout account", [] { return net().RequireBindAliAccount("a@b", "A B"); }, "str_unanswered_account"},
        {"wheel", [] { return net().RequireLuckTurn(); }, "str_unanswered_balance"},
    };
    for (const auto& [name, ask, key] : cases) {
        ASSERT_TRUE(ask()) << name;
        advance(kAnswerDeadlineSeconds + 0.5f);
        EXPECT_EQ(tip(), LocalizedIt(key)) << name;
        // Each asks for the account data again.
        acceptLogin();
        advance(15);
    }

    ASSERT_TRUE(net().RequireSlotSpin(100));
    advance(1);
    net().RequirePostPayInfo("A");
    advance(1);
    ASSERT_TRUE(net().RequireLuckTurn());
    advance(kAnswerDeadlineSeconds - 1.5f);
    EXPECT_EQ(tip(), LocalizedIt("str_unanswered_balance"));
    advance(1);
    EXPECT_EQ(tip(), LocalizedIt("str_unanswered_purchase"));
    const engine::Ref<engine::Node> banner(findNode("TopTipMsg"));
    advance(1);
    EXPECT_FALSE(net().isAsked(Command::WheelSpin));
    EXPECT_EQ(findNode("TopTipMsg"), banner.get()) << "the purchase told once";
}

/// An order let go at the deadline may still be answered, and the hall answers in order: the first answer is the first
/// order's, which the player was told had failed, and opens nothing; the second is the second order's, whose page opens
/// once.
TEST_F(Requests, AnOrderLetGoAndAnotherAfterItEachTakeTheirOwnAnswer)
{
    enterLobby();
    const Body page = Body().i(0).s("").s("https://pay.example.org/order").s("").i(1);
    ASSERT_TRUE(net().RequireWebPayURL("first"));
    advance(kAnswerDeadlineSeconds + 0.5f);
    ASSERT_TRUE(net().RequireWebPayURL("second"));

    receive(1129, page);
    advance(0.5f);
    EXPECT_FALSE(findNode(popupName::kWebPay)) << "the first order's answer";
    EXPECT_TRUE(net().isAsked(Command::WebPay));

    receive(1129, page);
    advance(0.5f);
    EXPECT_FALSE(net().isAsked(Command::WebPay));
    ASSERT_TRUE(findNode(popupName::kWebPay));
    RemovePopuUpViewIm(popupName::kWebPay);
    EXPECT_FALSE(findNode(popupName::kWebPay)) << "opened once";
}

/// Once the hall has answered the login that asked for the account data again, the order let go before it will not be
/// answered, and the next order's answer is that order's own.
TEST_F(Requests, AnOrderThatTheHallDroppedTakesNoAnswerOfTheNext)
{
    enterLobby();
    ASSERT_TRUE(net().RequireWebPayURL("first"));
    server().take(Command::GuestLogin);
    advance(kAnswerDeadlineSeconds + 0.5f);
    expectRequest(Command::GuestLogin);
    receive(272, Body().i(0).s(""));

    ASSERT_TRUE(net().RequireWebPayURL("second"));
    receive(1129, Body().i(0).s("").s("https://pay.example.org/order").s("").i(1));
    advance(0.5f);
    EXPECT_FALSE(net().isAsked(Command::WebPay));
    EXPECT_TRUE(findNode(popupName::kWebPay));
}

/// The table's state is written in reply to the question for the table that the table login leads to. A tip that went
/// after that question is not answered by it: the tip waits, and its deadline brings the table's state back.
TEST_F(Requests, TheTableStateOfALoginSettlesNoTipThatWentAfterIt)
{
    enterTable();
    receive(4367, Body().i(0).i(1).i(kUserId).s("Ann").l(kChips).i(1));
    ASSERT_EQ(bodyAt(table(), 4355), "");
    ASSERT_TRUE(net().RequestPropByMoney(10));
    receive(4368, tableSettings(1));
    advance(1);
    EXPECT_TRUE(net().isAsked(Command::TipDealer));

    table().take(Command::TableLogin);
    advance(kAnswerDeadlineSeconds);
    EXPECT_FALSE(net().isAsked(Command::TipDealer));
    EXPECT_EQ(bodyAt(table(), 289), Body().i(kUserId).s("token").bytes);
}

/// Each let-go sends the login again for the account data. The first one that the hall leaves unanswered for the
/// deadline takes the link down, though another went after it: no login is out for longer, so that the late answer
/// of one cannot be taken for the next one's.
TEST_F(Requests, ALoginSentAgainThatTheHallLeavesUnansweredEndsTheLinkAtItsOwnDeadline)
{
    enterLobby();
    ASSERT_TRUE(net().RequireLuckTurn());
    advance(10);
    ASSERT_TRUE(net().RequireDuiHuanDiamond(5));
    advance(kAnswerDeadlineSeconds - 10 + 0.5f);
    expectRequest(Command::GuestLogin);
    advance(10);
    expectRequest(Command::GuestLogin);
    advance(kAnswerDeadlineSeconds - 10);
    EXPECT_NE(controller().GetHallLoginStatus(), HallStatus::LoggedIn);
}

/// The late answer to a spin or an exchange let go, while the same is asked again, is the one let go: the balance
/// takes its figure, and the wheel does not stop on its prize nor the popup speak of it, for the one out waits for its
/// own answer.
TEST_F(Requests, ALateAnswerWhileTheSameIsAskedAgainShowsOnlyItsFigures)
{
    enterLobby();
    const struct {
        Command request;
        std::function<bool()> press;
        Body answer;
        std::function<bool()> showsFigure;
    } cases[] = {
        {Command::WheelSpin, [] { return net().RequireLuckTurn(); }, Body().h(0).b(1).i(3).h(1).i(1000).s("").l(51'000),
         [] { return g_RoomConfig.ownChips() == 51'000 && !controller().m_luckyWheel.answer.result; }},
        {Command::ExchangeDiamonds, [] { return net().RequireDuiHuanDiamond(5); }, Body().b(0).l(20).s(""),
         [] { return g_RoomConfig.ownDiamonds() == 20; }},
    };
    for (const auto& [request, press, answer, showsFigure] : cases) {
        ASSERT_TRUE(press());
        advance(kAnswerDeadlineSeconds + 0.5f);
        ASSERT_TRUE(stepUntil([] { return tip().empty(); }, 15));
        ASSERT_TRUE(press());

        receive(static_cast<unsigned>(request), answer);
        step();
        EXPECT_TRUE(net().isAsked(request)) << static_cast<unsigned>(request);
        EXPECT_TRUE(showsFigure()) << static_cast<unsigned>(request);
        EXPECT_EQ(tip(), "") << static_cast<unsigned>(request);
        receive(static_cast<unsigned>(request), answer);
        EXPECT_FALSE(net().isAsked(request)) << static_cast<unsigned>(request);
        // The login that asked for the account data again is answered after them.
        acceptLogin();
    }
}

/// The late answer to a phone form let go, while the same form is out again, is not handled: the form out gets its
/// own answer, and the one let go has asked what tells whether the hall took it.
TEST_F(Requests, ALateAnswerToAFormWhileTheSameIsOutAgainIsNotHandled)
{
    enterLobby();
    // A visitor whose account needs a phone, as the account data that the binding's let-go asks for tell again.
    g_MyUserData->setNeedBind(true);
    const mobileRegist_t account{"13800138000", "1234", "Ann", 1, 0, "secret", 1, "device"};
    const struct {
        Command request;
        std::function<bool()> press;
    } cases[] = {
        {Command::BindPhone, [&] { return net().RequireBindAccount(account); }},
        {Command::RegisterPhone, [&] { return net().RequireRegistAccount(account); }},
        {Command::ResetPassword, [] { return net().RequireMobileForgetPassword("13800138000", "1234", "new"); }},
    };
    for (const auto& [request, press] : cases) {
        ASSERT_TRUE(press());
        advance(kAnswerDeadlineSeconds + 0.5f);
        ASSERT_TRUE(stepUntil([] { return tip().empty(); }, 15));
        ASSERT_TRUE(press());

        const unsigned answer = request == Command::ResetPassword ? 293 : 291;
        receive(answer, Body().i(0).s(""));
        step();
        EXPECT_TRUE(net().isAsked(request)) << static_cast<unsigned>(request);
        EXPECT_EQ(tip(), "") << static_cast<unsigned>(request);
        receive(answer, Body().i(0).s(""));
        EXPECT_FALSE(net().isAsked(request)) << static_cast<unsigned>(request);
        EXPECT_EQ(tip(), LocalizedIt("str_account_regist_success")) << static_cast<unsigned>(request);
        ASSERT_TRUE(stepUntil([] { return tip().empty(); }, 15));
        // The login that asked for the account data again is answered after them.
        if (protocol::recoveryOf(request) == protocol::Recovery::PhoneBinding)
            acceptLogin();
    }
}

/// Each step of the table link's way in that the table leaves unanswered ends the entry at its deadline as a refused
/// one does: back in the game hall with the link closed, where the next entry goes as the first did.
TEST_F(Requests, AnEntryThatTheTableLeavesUnansweredEndsInTheGameHall)
{
    enterTable();
    g_RoomConfig.m_followUser = {.userId = 7, .roomId = 6};
    const auto enterBy = [](EnterRoomMode mode) {
        return [mode] {
            g_RoomConfig.m_enterRoomMode = mode;
            receive(4365);
        };
    };
    const struct {
        Command request;
        std::function<void()> reach;
    } steps[] = {
        {Command::TableLogin, [] {}},
        {Command::QuickStart, enterBy(EnterRoomMode::QuickStart)},
        {Command::EnterStakeRoom, enterBy(EnterRoomMode::ChosenStake)},
        {Command::EnterRoomByNumber, enterBy(EnterRoomMode::FollowPlayer)},
        {Command::RequestTableInfo,
         [enterBy] {
             enterBy(EnterRoomMode::QuickStart)();
             receive(4367, welcome());
         }},
    };
    for (const auto& [request, reach] : steps) {
        const auto number = static_cast<unsigned>(request);
        reach();
        ASSERT_TRUE(net().isAsked(request)) << number;
        advance(kAnswerDeadlineSeconds - 1);
        EXPECT_EQ(controller().GetSceneType(), SceneType::Room) << number;

        advance(1.5f);
        EXPECT_FALSE(net().isAsked(request)) << number;
        EXPECT_TRUE(stepUntil([] { return controller().GetSceneType() == SceneType::GameHall; })) << number;
        EXPECT_EQ(tip(), LocalizedIt("str_unanswered_try_again")) << number;
        EXPECT_TRUE(stepUntil([this] { return !table().isConnected(); })) << number;
        while (table().take(request)) {
        }

        controller().LoadGameRoomScene();
        ASSERT_TRUE(stepUntil([] { return controller().GetSceneType() == SceneType::Room; })) << number;
        connectTable();
    }
}

/// A step of the way in that the table link takes with it is taken again by its next connection, which logs in anew:
/// the entry goes on, and the deadline of the step lost ends nothing.
TEST_F(Requests, AnEntryStepLostWithTheTableLinkIsTakenAgain)
{
    enterTable();
    g_RoomConfig.m_enterRoomMode = EnterRoomMode::QuickStart;
    receive(4365);
    ASSERT_TRUE(stepUntil([this] { return table().take(Command::QuickStart).has_value(); }));
    advance(kAnswerDeadlineSeconds - 5);
    table().dropConnections();
    EXPECT_EQ(bodyAt(table(), 289), Body().i(kUserId).s("token").bytes);
    EXPECT_FALSE(net().isAsked(Command::QuickStart));

    advance(10);
    EXPECT_EQ(controller().GetSceneType(), SceneType::Room);
    EXPECT_TRUE(table().isConnected());
    receive(4365);
    EXPECT_TRUE(stepUntil([this] { return table().count(Command::QuickStart) == 1; }));
}

/// Once the table has shown, a new connection whose login or table's state goes unanswered is connected again, and
/// the player stays at the table. A connection that follows at once asks for the table's state again.
TEST_F(Requests, AStepUnansweredAtATableThatHasShownConnectsAgain)
{
    enterTable();
    receive(4386, welcomeBack());
    ASSERT_EQ(bodyAt(table(), 4355), "");
    receive(4368, tableSettings(1));
    receive(4369, emptySnapshot());
    ASSERT_FALSE(g_RoomConfig.GetIsFirstEnterRoom());

    // The link connects to the same table again at once, as on a change of table.
    const int connections = table().connections();
    net().ConnectTheRoom("127.0.0.1", table().port());
    ASSERT_EQ(bodyAt(table(), 289), Body().i(kUserId).s("token").bytes);
    EXPECT_EQ(table().connections(), connections + 1);
    receive(4386, welcomeBack());
    EXPECT_EQ(bodyAt(table(), 4355), "") << "asked for again";

    for (const Command request : {Command::RequestTableInfo, Command::TableLogin}) {
        const auto number = static_cast<unsigned>(request);
        EXPECT_TRUE(net().isAsked(request)) << number;
        const int before = table().connections();
        // The table talks of other things meanwhile, so that its link is not taken for dead.
        for (int second = 2; second < kAnswerDeadlineSeconds; second += 2) {
            table().send(Command::PlayersPresent, {0});
            advance(2);
        }
        EXPECT_TRUE(net().isAsked(request)) << number;
        EXPECT_EQ(table().connections(), before) << number;
        advance(2.5f);
        EXPECT_EQ(bodyAt(table(), 289), Body().i(kUserId).s("token").bytes) << number;
        EXPECT_EQ(table().connections(), before + 1) << number;
        EXPECT_EQ(controller().GetSceneType(), SceneType::Room) << number;
    }
}
