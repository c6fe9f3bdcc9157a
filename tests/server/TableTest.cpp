/*
 * Plays poker hands against a server on a virtual clock and checks the packets, stacks and
 * balances that come out. Each test seats players through a hall and a table connection and fixes
 * chance through the rigging, mostly a stacked deal, a calling bot and a known button. It then
 * awaits packets in order, and each wait steps the server. Awaiting one command consumes the
 * packets before it, so the calls must follow the order in which the server sends. Money is
 * checked against the starting balance, which still includes the chips a player has on a table.
 */
#include "tests/server/Deals.h"
#include "tests/server/ServerFixture.h"

using server::Action;
using server::BotOrder;
using server::Chips;
using server::Currency;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// The chips of a new account. Expected balances are written as this sum plus or minus what was won
// or lost, so a win of 3000 reads kWelcome + 3000.
constexpr Chips kWelcome = 100'000;

/// A table with blinds of 50 and 100, a bot that always calls in seat 2, and the button in seat 1.
class TableTest : public ServerFixture {
protected:
    TableTest()
    {
        // The key is the seat and the value its stack. With 5000 the bot covers the usual buy-in
        // of 3000, so a lost all-in leaves it 2000 for another hand.
        rigging().bots.emplace()[2] = 5000;
        // A bot that calls whatever comes leaves the result to the cards and to the player's own
        // moves.
        rigging().botPolicy = BotOrder{BotOrder::Kind::Call};
        rigging().botsChat = false;
        // With two players the button posts the small blind and acts first, so seat 1 starts with
        // 50 in and 50 more to call.
        rigging().button = 1;
    }

    // Replacing an earlier client destroys it, which closes the old connection. The id and token
    // come from the hall login, so that must come first.
    void connectTable(Player& player)
    {
        player.table = connect();
        player.table->send(Message(Command::TableLogin).int32(player.id).text(player.token));
    }

    // `welcome` tells the two ways in apart: TableLoginSuccess for a fresh entry,
    // TableReloginSuccess for someone the server still has at the table.
    icBnetPacket lookAtTable(Player& player, Command welcome)
    {
        player.table->await(welcome);
        player.table->send(Message(Command::RequestTableInfo));
        return player.table->await(Command::TableSnapshot);
    }

    // Leaves the player watching without a seat. The big blind is twice `smallBlind`.
    void enter(Player& player, Chips smallBlind = 50, Currency currency = Currency::Chips)
    {
        connectTable(player);
        player.table->await(Command::EnterRoom);
        player.table->send(Message(Command::EnterStakeRoom).int32(smallBlind).byte(9).int32(1).byte(0).int32(currency));
        lookAtTable(player, Command::TableLoginSuccess);
    }

    // Returns once the seat is granted, perhaps before a hand has begun, so callers still await
    // HandStart or their turn.
    Player sitDown(int seat = 1, Chips buyIn = 3000, const std::string& device = "device-1")
    {
        Player player = logIn(device);
        enter(player);
        player.table->send(Message(Command::SitDown).byte(seat).int32(buyIn));
        player.table->await(Command::SitDownAccepted);
        return player;
    }

    // Skips the prompts meant for other seats. The loop cannot hang, because `await` throws when
    // no further prompt comes.
    static icBnetPacket awaitTurn(Player& player, int seat = 1)
    {
        for (;;)
            if (icBnetPacket turn = player.table->await(Command::NextToAct); fields(turn, "b")[0] == seat)
                return turn;
    }

    // For a raise, `amount` is the whole bet of the round and not what is added: after a blind of
    // 50, a raise to 3000 puts in 2950.
    static void act(Player& player, Action action, Chips amount = 0)
    {
        player.table->send(Message(Command::Act).byte(action).int32(amount));
    }

    // Seat 1 gets the first pair and the bot the second. The board pairs neither, so aces beat
    // kings. Each call queues one hand, and two lost hands need two calls.
    void stackWin() { rigging().deals.push_back(dealOf("As Ad Ks Kd", "2c 7d 9h 3s Jc")); }
    void stackLoss() { rigging().deals.push_back(dealOf("Ks Kd As Ad", "2c 7d 9h 3s Jc")); }
};

// `name` must be a valid card such as "As", since the result is dereferenced without a test.
std::int64_t card(const char* name)
{
    return *rules::parseCard(name);
}

} // namespace

TEST_F(TableTest, PlaysAHandInTheOrderThatTheClientExpects)
{
    using enum Command;
    stackWin();
    Player me = sitDown();
    // This also empties the list of seen commands, so the check at the end of the hand starts at
    // HandStart.
    EXPECT_THAT(me.table->takeSeen(),
                ElementsAre(TableLogin, EnterRoom, TableLoginSuccess, TableBaseInfo, TableSnapshot, SitDownAccepted));

    // The bot has 4900 after its blind of 100. Seat 1 has 2950 after its 50, and its balance is
    // down by the same 50.
    EXPECT_THAT(fields(me.table->await(HandStart), "bibbbiilhbiilh"),
                ElementsAre(1, 1, 1, 2, 2, 4900, 100, testing::_, 5, 1, 2950, 50, kWelcome - 50, 6));
    EXPECT_THAT(fields(me.table->await(HoleCards), "bhh"), ElementsAre(1, card("As"), card("Ad")));
    // Seat 1 needs 50 to call, may raise to 200 at least, and to 3000 at most, which is its stack
    // of 2950 plus the blind already in.
    EXPECT_THAT(fields(awaitTurn(me), "biii"), ElementsAre(1, 50, 200, 3000));
    act(me, Action::Raise, 3000);
    EXPECT_THAT(fields(me.table->await(PlayerActed), "bbiiil"), ElementsAre(1, 4, 2950, 0, 3000, kWelcome - 3000));
    EXPECT_THAT(fields(me.table->await(RoundOver), "bbi"), ElementsAre(2, 0, 6000));
    // The pot is 3000 from each side. The last five cards are the winning hand: the pair of aces,
    // then jack, nine and seven from the board.
    EXPECT_THAT(fields(me.table->await(PotResult), "bibbbihhbhhhhh"),
                ElementsAre(0, 6000, 2, 1, 1, 6000, card("As"), card("Ad"), 3, card("As"), card("Ad"), card("Jc"),
                            card("9h"), card("7d")));
    // The two prompts are the player's and the bot's. With the player all in there is nobody left
    // to bet against, so flop, turn and river follow without a prompt.
    EXPECT_THAT(me.table->takeSeen(), ElementsAre(HandStart, HoleCards, NextToAct, PlayerActed, NextToAct, PlayerActed,
                                                  RoundOver, Flop, RoundOver, Turn, RoundOver, River, RoundOver,
                                                  Showdown, PotResult, HandOver, PlayerStatistics));

    me.table->send(Message(QuitRoom));
    me.table->close();
    me.readAccountData();
    EXPECT_EQ(me.chips, kWelcome + 3000);
}

TEST_F(TableTest, IgnoresAMoveOutOfTurnRepeatsTheTurnForABadAmountAndTimesOut)
{
    Player me = sitDown();
    me.table->await(Command::HoleCards);
    // The cards have come but the prompt has not, so this fold is out of turn. Had it counted, the
    // prompt awaited next would not come.
    act(me, Action::Fold);
    awaitTurn(me);
    const auto promptedAt = support::Clock::ticks();
    me.table->takeSeen();

    // The smallest raise is to 200. One chip less brings the same prompt again instead of a move.
    act(me, Action::Raise, 199);
    EXPECT_THAT(me.table->takeSeen(), ElementsAre(Command::NextToAct));
    EXPECT_THAT(fields(me.table->await(Command::PlayerActed), "bb"), ElementsAre(1, 1));
    // The time runs from the first prompt, although a second one came in between. The exact
    // comparison works because the clock is virtual.
    EXPECT_EQ(support::Clock::ticks() - promptedAt, 21s);

    // Nobody is shown the cards of a hand that was not called.
    EXPECT_THAT(fields(me.table->await(Command::PotResult), "bibbbihhb"), ElementsAre(0, 100, 1, 1, 2, 5050, 0, 0, 0));
}

TEST_F(TableTest, TakesAPlayerBackIntoHisRunningHand)
{
    using enum Command;
    stackWin();
    Player me = sitDown();
    awaitTurn(me);
    control().dropTableLinks();
    // Well short of the 21 seconds after which a turn runs out, so the hand still waits for him.
    run(5500ms);

    connectTable(me);
    const icBnetPacket snapshot = lookAtTable(me, TableReloginSuccess);
    EXPECT_THAT(me.table->takeSeen(),
                ElementsAre(TableLogin, TableReloginSuccess, TableBaseInfo, OwnSeatRestored, TableSnapshot));
    // The fields 50, 200 and 3000 repeat the prompt he had before the link dropped. No new
    // NextToAct comes, so the client has to take his turn from the snapshot.
    EXPECT_THAT(fields(snapshot, "bibbbihiiii"), ElementsAre(2, 1, 1, 2, 0, 0, 1, 50, 200, 3000, 14));
    act(me, Action::Call, 50);
    EXPECT_THAT(fields(me.table->await(PlayerActed), "bb"), ElementsAre(1, 3));
}

TEST_F(TableTest, ARestartInMidHandLeavesTheBalanceOfTheLastSettledHand)
{
    stackWin();
    Player me = sitDown();
    awaitTurn(me);
    act(me, Action::Raise, 3000);
    awaitTurn(me);
    // The first hand left him 6000 and the bot 2000. These 1500 are in the pot when the server
    // restarts, and the balance read afterwards does not miss them.
    act(me, Action::Raise, 1500);
    me.table->await(Command::Flop);

    restart();
    connectTable(me);
    // EnterRoom instead of TableReloginSuccess shows that his seat did not outlive the restart.
    me.table->await(Command::EnterRoom);
    EXPECT_EQ(logIn().chips, kWelcome + 3000);
}

TEST_F(TableTest, ATopUpComesBeforeTheNextHandAndABustedPlayerWithoutOneStandsUp)
{
    stackLoss();
    stackLoss();
    Player me = sitDown();
    awaitTurn(me);
    act(me, Action::Raise, 3000);
    me.table->await(Command::HandOver);
    // He has lost all 3000 but still holds his seat right after the hand, so sitting down again in
    // the same seat serves as the top-up.
    me.table->send(Message(Command::SitDown).byte(1).int32(2500));
    EXPECT_THAT(fields(me.table->await(Command::SitDownAccepted), "bsih"), ElementsAre(1, 2500, 7));
    EXPECT_EQ(fields(me.table->await(Command::HandStart), "bi")[1], 2);

    awaitTurn(me);
    act(me, Action::Raise, 2500);
    // Without a second top-up he loses his seat. The two buy-ins of 3000 and 2500 make up the 5500
    // that are gone.
    EXPECT_THAT(fields(me.table->await(Command::PlayerStoodUp), "bsl"), ElementsAre(1, kWelcome - 5500));
}

TEST_F(TableTest, RefusesSeatsThatCannotBeHad)
{
    Player me = logIn();
    enter(me);
    control().setBalance(Currency::Chips, 2500);
    // In order: more than the balance of 2500, a seat the bot holds, one chip under the smallest
    // buy-in of 2000, a negative sum, and the seat numbers just outside 1 to 9.
    const struct {
        int seat, buyIn, code;
    } cases[] = {{1, 2501, 1}, {2, 2000, 2}, {1, 1999, 3}, {1, -1, 3}, {0, 2000, 7}, {10, 2000, 7}};
    for (const auto& [seat, buyIn, code] : cases) {
        me.table->send(Message(Command::SitDown).byte(seat).int32(buyIn));
        EXPECT_EQ(me.table->await(Command::SitDownRefused).ReadInt(), code) << seat << ' ' << buyIn;
    }
}

TEST_F(TableTest, LeavingCostsTheBetsSoFarButNotAHandThatIsOnlyBeingRunOut)
{
    Player me = sitDown();
    awaitTurn(me);
    act(me, Action::Raise, 400);
    me.table->send(Message(Command::QuitRoom));
    me.readAccountData();
    // The raise to 400 includes the blind of 50, so 400 is the whole loss. The other 2600 of his
    // buy-in come back.
    EXPECT_EQ(me.chips, kWelcome - 400);

    stackWin();
    rigging().button = 1;
    me = sitDown();
    awaitTurn(me);
    act(me, Action::Raise, 3000);
    // The flop proves that the bot has called. He is all in with no decision left, so quitting now
    // must not cost him the pot.
    me.table->await(Command::Flop);
    me.table->send(Message(Command::QuitRoom));
    me.readAccountData();
    EXPECT_EQ(me.chips, kWelcome - 400 + 3000);
}

TEST_F(TableTest, AVanishedPlayerPostsNoMoreBlindsAndIsSentAwayWhileTheOthersPlayOn)
{
    Player gone = sitDown();
    Player other = sitDown(3, 3000, "device-2");
    gone.table->await(Command::HandStart);
    gone.table->close();

    other.table->await(Command::PlayerLoggedOut);
    gone.readAccountData();
    // The whole starting sum is back, so no blind was taken from him while he was away.
    EXPECT_EQ(gone.chips, kWelcome);
    EXPECT_THAT(control().stacks(), ElementsAre(testing::Key(2), testing::Key(3)));
    // The wait for PlayerLoggedOut consumed all earlier packets, so this is the start of a later
    // hand, played without him.
    other.table->await(Command::HandStart);
}

TEST_F(TableTest, RelaysTalkAndTipsAndShowsOnlyOwnCardsAfterTheHand)
{
    stackWin();
    Player me = sitDown();
    Player watcher = logIn("device-2");
    enter(watcher);

    // In UTF-8 the "é" takes two bytes, the 600th and 601st. A cut after 600 bytes would split it,
    // so the text that arrives ends before it, at 599.
    me.table->send(Message(Command::Chat).text(std::string(599, 'a') + "é" + std::string(15'000, 'b')).int32(-1));
    icBnetPacket line = watcher.table->await(Command::Chat);
    EXPECT_EQ(line.ReadInt(), me.id);
    EXPECT_EQ(line.ReadString(), std::string(599, 'a'));
    me.table->send(Message(Command::Interaction).int32(50).byte(2));
    EXPECT_THAT(fields(watcher.table->await(Command::Interaction), "bib"), ElementsAre(1, 50, 2));

    awaitTurn(me);
    me.table->send(Message(Command::TipDealer).int32(-50));
    me.table->send(Message(Command::TipDealer).int32(50));
    // Had the tip of -50 been accepted, it would have arrived first. The stack is 3000 less the
    // blind of 50 and the tip of 50.
    EXPECT_THAT(fields(watcher.table->await(Command::DealerTipped), "biii"), ElementsAre(1, me.id, 50, 2900));
    // The tip lowers the highest possible raise from 3000 to 2950, and the player is prompted
    // again with the new limit.
    EXPECT_THAT(fields(awaitTurn(me), "biii"), ElementsAre(1, 50, 200, 2950));

    act(me, Action::Fold);
    me.table->send(Message(Command::ShowCards).int16(card("As")).int16(0));
    me.table->await(Command::HandOver);
    me.table->send(Message(Command::ShowCards).int16(card("Ks")).int16(card("Ad")));
    // The ace of spades offered before HandOver was not passed on, or it would come first here. Of
    // the second offer the king is dropped, because it belongs to the bot.
    EXPECT_THAT(fields(watcher.table->await(Command::ShowCards), "bbh"), ElementsAre(1, 1, card("Ad")));
    EXPECT_THAT(watcher.table->takeSeen(), Not(Contains(Command::HoleCards)));
    EXPECT_EQ(logIn().chips, kWelcome - 100);
}

TEST_F(TableTest, TheTreasureBoxOpensOnceItsTimeIsUp)
{
    // With no hands to play, no blind touches the balance and the box alone can change it.
    rigging().handsLeft = 0;
    Player me = sitDown();
    const auto open = [&] {
        me.table->send(Message(Command::OpenTreasureBox));
        return fields(me.table->await(Command::TreasureBox), "bbiiil");
    };
    // The numbers are the seconds still to wait, the prize to come, what was paid just now and the
    // balance. Opening too early pays 0. After two minutes the 500 are paid and a wait of 300
    // seconds for 1000 begins.
    EXPECT_THAT(open(), ElementsAre(0, 0, 120, 500, 0, kWelcome));
    run(2min);
    EXPECT_THAT(open(), ElementsAre(0, 0, 300, 1000, 500, kWelcome + 500));
    EXPECT_THAT(open(), ElementsAre(0, 0, 300, 1000, 0, kWelcome + 500));
}

TEST_F(TableTest, ADiamondTableTouchesOnlyDiamondsAndChipsOnATableCannotBeSpent)
{
    stackLoss();
    Player me = logIn();
    enter(me, 5, Currency::Diamonds);
    me.table->send(Message(Command::SitDown).byte(1).int32(400));
    awaitTurn(me);

    me.hall->ask(Message(Command::BindPayoutAccount).text("me@example.org").text("Me"));
    // Of 500 diamonds, 400 lie on the table, which leaves 100 to exchange. The refusal still
    // reports 500, since chips on the table count towards the balance.
    EXPECT_THAT(fields(me.hall->ask(Message(Command::ExchangeDiamonds).int32(101)), "bl"), ElementsAre(1, 500));
    EXPECT_THAT(fields(me.hall->ask(Message(Command::ExchangeDiamonds).int32(100)), "bl"), ElementsAre(0, 400));

    act(me, Action::Raise, 400);
    me.table->await(Command::PlayerStoodUp);
    EXPECT_EQ(control().player().diamonds, 0);
    EXPECT_EQ(control().player().chips, kWelcome);
}

TEST_F(TableTest, BotsLeaveASeatFreeForEachNewcomer)
{
    // This replaces everything the constructor set. Without a list of bots the server fills the
    // five seats itself.
    rigging() = {.tableSize = 5};
    Player first = sitDown(3);
    EXPECT_EQ(control().stacks().size(), 5u);

    Player second = logIn("device-2");
    enter(second);
    second.table->await(Command::HandStart);
    EXPECT_EQ(control().stacks().size(), 4u);

    second.table->send(Message(Command::ChangeTable).byte(5).int32(1).byte(0));
    lookAtTable(second, Command::TableLoginSuccess);
    // The first player stays in seat 3 of the old table, so stacks without a seat 3 belong to
    // another table, again with one of five seats free.
    EXPECT_THAT(control().stacks(), testing::AllOf(testing::SizeIs(4), Not(Contains(testing::Key(3)))));
}

TEST_F(TableTest, FollowsARankedBotToItsTable)
{
    Player me = logIn();
    // `fields` skips strings, so indices count numbers and not pattern letters: row[5] belongs to
    // the seventh letter. The last number is the room.
    const auto row = fields(me.hall->ask(Message(Command::Ranking)), "hslibiilsisbibsii");
    const auto botId = row[5];
    ASSERT_EQ(row[10], 0) << "the richest bot is at a table";

    connectTable(me);
    me.table->send(Message(Command::EnterRoomByNumber).int32(77).int32(botId));
    me.table->await(Command::EnterRoomRefused);
    me.table->send(Message(Command::EnterRoomByNumber).int32(row.back()).int32(botId));
    EXPECT_EQ(fields(lookAtTable(me, Command::TableLoginSuccess), "bibbbihbi").back(), botId);
}

TEST_F(TableTest, TheSameSeedPlaysTheSameGame)
{
    const auto stacksAfterPlay = [this](std::uint64_t seed) {
        m_options.seed = seed;
        restart();
        Player watcher = logIn();
        enter(watcher);
        run(10min);
        EXPECT_THAT(watcher.table->takeSeen(), testing::IsSupersetOf({Command::Showdown, Command::Interaction}));
        return control().stacks();
    };
    const auto first = stacksAfterPlay(5);
    EXPECT_EQ(stacksAfterPlay(5), first);
    // Without this check, a game that ignored the seed would pass as well.
    EXPECT_NE(stacksAfterPlay(6), first);
}

TEST_F(TableTest, PeopleWhoDoAnythingAtAnyTimeNeitherMakeNorLoseMoney)
{
    // Diamonds, because no level reward is paid in them.
    rigging() = {.turnSeconds = 2, .bots = std::map<int, Chips>()};
    std::vector<Player> people;
    for (const char* device : {"a", "b", "c", "d"}) {
        people.push_back(logIn(device));
        enter(people.back(), 1, Currency::Diamonds);
    }

    // The fixed seed makes every run take the same 20,000 steps.
    server::Generator generator(9);
    const auto roll = [&](int low, int high) { return server::roll(generator, low, high); };
    std::ptrdiff_t potsPaid = 0;
    for (int step = 0; step < 20'000; ++step) {
        Player& person = people[roll(0, 3)];
        const int whim = roll(1, 200);
        if (whim == 1) {
            // One step in 200 reconnects without closing first, so the server has to move the
            // player over to the new connection.
            connectTable(person);
            lookAtTable(person, Command::TableReloginSuccess);
        } else if (whim == 2) {
            person.table->send(Message(Command::StandUp));
        } else if (whim <= 12) {
            person.table->send(Message(Command::SitDown).byte(roll(0, 5)).int32(roll(35, 60)));
        } else {
            // Half of the amounts stay between 0 and 4, close to the blinds of 1 and 2, so that
            // many moves are valid. The rest reach up to 60 and produce large bets and all-ins.
            act(person, static_cast<Action>(roll(2, 4)), roll(0, 1) ? roll(0, 4) : roll(0, 60));
        }
        // Taking the commands steps the server once and also empties the queue, which would
        // otherwise grow through the whole run.
        potsPaid += std::ranges::count(person.table->takeSeen(), Command::PotResult);
    }
    // If no hands were played, the sum below would be right without proving anything.
    EXPECT_GT(potsPaid, 100);

    Chips total = 0;
    for (Player& person : people) {
        person.table->send(Message(Command::QuitRoom));
        person.readAccountData();
        total += person.diamonds;
    }
    // Each of the four began with 500 diamonds. What one lost another must have won, so the sum
    // has to match exactly.
    EXPECT_EQ(total, 4 * 500);
}
