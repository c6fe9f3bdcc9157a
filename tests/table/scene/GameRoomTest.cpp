// The table against messages that the local server never sends. Whole hands are played in tests/scenarios/table.

#include "table/scene/GameRoom.h"

#include "app/UserData.h"
#include "support/SVar.h"
#include "table/cards/PokerCard.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Counter.h"
#include "table/seats/Player.h"
#include "tests/app/GameFixture.h"

#include <fmt/format.h>

namespace {

constexpr int kStack = 1000;

int userIn(int seat)
{
    return 500 + seat;
}

class GameRoom : public GameFixture {
protected:
    static CGameRoom& room() { return *controller().GetRoomScene(); }

    void SetUp() override
    {
        GameFixture::SetUp();
        enterLobby();
        controller().EnterGameRoomScene();
        step();
    }

    /// A table with other players in all seats but one, which the local player then takes.
    void sitDown(int tableSize, int ownSeat)
    {
        g_RoomConfig.SetMaxPlayer(tableSize);
        room().OnReceiveTableBaseInfo(
            {.name = {}, .smallBlind = 5, .minBuyIn = 100, .maxBuyIn = 2000, .turnSeconds = 20});
        room().InitPlayerServerID();
        for (int seat = 1; seat <= tableSize; ++seat) {
            gameUserInfo user;
            user.userId = userIn(seat);
            user.seatId = seat;
            user.seatMoney = kStack;
            if (seat != ownSeat)
                room().OnReceiveUserLogin(user);
        }
        icSVar own;
        own["SeatID"] = ownSeat;
        own["Money"] = kStack;
        room().OnReceiveSitdown(own, false);
    }

    static void pay(int potId, int amount, int seat, int stackAfter)
    {
        GameWinerInfo_S winner;
        winner.seatId = static_cast<std::uint8_t>(seat);
        winner.seatMoney = stackAfter;
        room().OnReceiveGameResult({.potId = potId, .potMoney = amount, .winnerCount = 1, .winners = {winner}});
    }

    static void bet(int seat, int amount)
    {
        room().OnReceiveChipInAction({.seatId = static_cast<std::uint8_t>(seat),
                                      .action = PlayerAction::Call,
                                      .seatMoney = kStack - amount,
                                      .chipinMoney = amount});
    }

    /// Seat 2 shows a pair of aces and is paid for it.
    void winShowdown()
    {
        room().OnReceiveShowPreflop(2, 0x40E, 0x30E, true);
        room().onCMDShowPreFlop();
        const GameWinerInfo_S winner{.seatId = 2, .cardType = 3, .winCard1 = 0x40E, .winCard2 = 0x30E};
        room().OnReceiveGameResult({.potMoney = 100, .winnerCount = 1, .winners = {winner}});
        room().OnReceiveGameOver();
        advance(3);
    }

    /// From the bottom of a full table to seat 1, which the seats then turn to bring down.
    void moveToSeatOne()
    {
        sitDown(9, 5);
        room().OnReceiveStandUp(5, kChips, {});
        room().OnReceiveStandUp(1, 0, {});
        icSVar own;
        own["SeatID"] = 1;
        own["Money"] = kStack;
        room().OnReceiveSitdown(own, true);
    }

    static std::string stackShownAt(int seat)
    {
        return room().GetPlayerLogic(seat)->findDescendant("SeatLabelText62")->getShownText();
    }
};

TEST_F(GameRoom, EverySeatIsFoundByItsPlaceAfterTheSeatsHaveTurned)
{
    for (int size = 1; size <= kPlaceCount; ++size) {
        for (int ownSeat = 1; ownSeat <= size; ++ownSeat) {
            SCOPED_TRACE(testing::Message() << "seat " << ownSeat << " of " << size);
            sitDown(size, ownSeat);
            EXPECT_EQ(std::abs(room().GetPhyID(ownSeat) - kBottomPlace), size % 2 == 0 ? 1 : 0);
            for (int seat = 1; seat <= size; ++seat) {
                EXPECT_TRUE(CRoomConfig::isValidSeatId(size, room().GetPhyID(seat)));
                EXPECT_EQ(room().GetPlayerPhy(room().GetPhyID(seat)), room().GetPlayerLogic(seat));
            }
        }
    }
}

TEST_F(GameRoom, AnEmptiedSeatNoLongerAnswersForItsPlayer)
{
    sitDown(5, 4);
    EXPECT_EQ(room()._converUserToSeat(userIn(1)), room().GetPhyID(1));
    room().OnReceiveStandUp(1, 0, {});
    EXPECT_EQ(room()._converUserToSeat(userIn(1)), 0);
}

TEST_F(GameRoom, PotsThatItCannotShowAreStillCountedAndPaid)
{
    sitDown(9, 5);
    std::vector<poolPot_t> pots;
    for (int id = 0; id < 12; ++id)
        pots.push_back({id, 10});
    room().OnReceiveRoundOver(2, pots);
    advance(1);
    EXPECT_EQ(room().getTableMoney(), 120);
    EXPECT_EQ(room().getPoolById(11), 10);
    EXPECT_EQ(room().getPoolById(12), 0);
    EXPECT_TRUE(findNode("pool7")->isVisible());

    pay(11, 10, 2, 777);
    pay(0, 0, 3, 888);
    pay(1, 10, 200, 5);
    pay(2, 10, 4, 999);
    advance(5);
    EXPECT_EQ(stackShownAt(2), "777");
    EXPECT_EQ(stackShownAt(3), "888");
    EXPECT_EQ(stackShownAt(4), "999");
}

TEST_F(GameRoom, AWinnersMoneyGrowsByExactlyThePot)
{
    sitDown(9, 5);
    pay(0, 33'554'433, 5, kStack + 33'554'433);
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips + 33'554'433);
}

TEST_F(GameRoom, ATurnWaitsForTheDealAndTheDealForTheSeats)
{
    moveToSeatOne();
    room().OnReceiveGameStart({{.seatId = 1, .seatMoney = kStack}, {.seatId = 2, .seatMoney = kStack}});
    room().OnReceiveBackCard(1, 0x40E, 0x30E);
    room().OnReceiveNextUserChipIn(1, 10, 20, kStack);

    const auto isShown = [](const char* name) { return findNode(name)->isVisibleInTree(); };
    advance(1);
    EXPECT_FALSE(isShown("Actions"));
    advance(1.5f);
    EXPECT_TRUE(isShown("Actions"));
    EXPECT_EQ(textOf("MyselfChipInfoText1"), "One pair");
}

TEST_F(GameRoom, ATurnThatWaitedForTheSeatsAndTheDealIsLitOnceWithItsCountdown)
{
    moveToSeatOne();
    room().OnReceiveGameStart({{.seatId = 1, .seatMoney = kStack}, {.seatId = 2, .seatMoney = kStack}});
    room().OnReceiveNextUserChipIn(2, 10, 20, kStack);

    const CPlayer& actor = *room().GetPlayerLogic(2);
    const auto isCounting = [&] {
        const engine::Node* const ring = actor.findDescendant("ProTimeBarCir");
        return ring && ring->isVisibleInTree();
    };
    int litAt = 0;
    int countingAt = 0;
    bool dimmed = false;
    std::uint8_t opacity = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        step();
        const engine::Node* const light = room().findDescendant(fmt::format("Light_{}", actor.GetPhyID()));
        const std::uint8_t last = std::exchange(opacity, light ? light->getOpacity() : 0);
        dimmed = dimmed || opacity < last;
        if (litAt == 0 && opacity > 0)
            litAt = frame;
        if (countingAt == 0 && isCounting())
            countingAt = frame;
    }
    EXPECT_GT(countingAt, 0);
    EXPECT_GE(litAt, countingAt);
    EXPECT_FALSE(dimmed);
    EXPECT_EQ(opacity, engine::kOpaque);
}

TEST_F(GameRoom, BetsThatComeFasterThanTheyAreShownStayInTheirOwnRounds)
{
    sitDown(9, 5);
    room().OnReceiveGameDealFlop(0x102, 0x203, 0x304);
    bet(2, 50);
    bet(3, 50);
    room().OnReceiveRoundOver(3, {{0, 100}});
    bet(3, 70);
    advance(6);
    EXPECT_TRUE(room().GetPlayerLogic(2)->getCounter()->getChipsMap().empty());
    EXPECT_EQ(textOf("ChipIn3Label"), "70");
}

TEST_F(GameRoom, ATopUpChangesOnlyTheStack)
{
    sitDown(9, 5);
    winShowdown();
    const engine::Vec2 handName = findNode("CardTypeBG")->getPosition();

    icSVar own;
    own["SeatID"] = 5;
    own["Money"] = 2000;
    room().OnReceiveSitdown(own, true);
    step();
    EXPECT_EQ(stackShownAt(5), "2,000");
    EXPECT_EQ(findNode("CardTypeBG")->getPosition(), handName);
}

TEST_F(GameRoom, AWinnersCardsAreNotStillLitInTheNextHand)
{
    sitDown(9, 5);
    winShowdown();
    const auto isLit = [] { return room().GetPlayerLogic(2)->GetPokerCard(1)->getChildren().back()->isVisible(); };
    EXPECT_TRUE(isLit());
    room().OnReceiveGameStart({{.seatId = 2, .seatMoney = kStack}});
    EXPECT_FALSE(isLit());
}

TEST_F(GameRoom, ANewLevelIsAnnouncedOverTheOwnSeatForAMoment)
{
    room().UpdateUserLevel(5000);
    EXPECT_FALSE(findNode("UserLevelFontPiao"));

    sitDown(9, 5);
    g_MyUserData->setLevel(12);
    room().UpdateUserLevel(5000);
    EXPECT_EQ(textOf("UserLevelFontPiao"), "Great, Lv.12, +5000");
    advance(2.1f);
    EXPECT_FALSE(findNode("UserLevelFontPiao"));
}

TEST_F(GameRoom, ARecordersPromptTellsOfAMessageThatWasTooShort)
{
    room().TalkIsLess();
    engine::Node* const prompt = engine::Node::create();
    room().addChild(prompt);
    room().setTalkPrompt(prompt);
    room().TalkIsLess();
    EXPECT_TRUE(prompt->findDescendant("TalkTooShortText"));
    advance(1.6f);
    EXPECT_FALSE(prompt->isVisible());
}

TEST_F(GameRoom, CanBeLeftWhileCardsAreBeingRevealed)
{
    sitDown(9, 5);
    room().OnReceiveShowPreflop(2, 0x40E, 0x30E, true);
    room().onCMDShowPreFlop();
    advance(0.3f);
    controller().EnterGameHallScene();
    advance(1);
    EXPECT_TRUE(g_globalPlayer.empty());
}

} // namespace
