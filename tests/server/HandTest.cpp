/*
 * Plays poker hands directly on the Hand class, without a server. makeHand seats the stacks from
 * seat 1 upwards, reachTurn carries a hand over the streets until somebody has to act, and play
 * follows a short script of moves. The tables compare pots, stacks and offered amounts exactly,
 * while the run with bots checks rules that must hold for any hand, such as the sum of the chips.
 */
#include "server/poker/Hand.h"

#include "server/poker/BotPlay.h"
#include "tests/server/Deals.h"

#include <gmock/gmock.h>

using namespace server;

namespace {

// The big blind is twice this, 10, and the amounts in the tables below are worked out from both.
constexpr Chips kSmallBlind = 5;
// Has no pair and no three cards of one suit, so the hole cards decide.
const char* const kDryBoard = "2c 7d 9h 3s Jc";

Hand makeHand(const std::vector<Chips>& stacks, int button, const Deal& deal = {})
{
    std::map<int, Chips> seats;
    // The size is read before the insertion, so the first stack gets seat 1, the second seat 2 and
    // so on.
    for (const Chips stack : stacks)
        seats.emplace(seats.size() + 1, stack);
    return Hand(seats, button, kSmallBlind, deal);
}

/// Deals on until somebody is to act; false when the hand is ready to be settled.
bool reachTurn(Hand& hand)
{
    while (!hand.turn()) {
        // The round is closed before the check for another street, so the bets of the last one are
        // also gathered in by the time the hand is settled. When all are all-in, the loop runs
        // through to the last street.
        hand.closeRound();
        if (!hand.hasNextStreet())
            return false;
        hand.dealStreet();
    }
    return true;
}

/// Each word is a seat and its move: f folds, c checks or calls, r raises to the amount that follows, x leaves.
void play(Hand& hand, const std::string& script)
{
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        SCOPED_TRACE(word);
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(reachTurn(hand));
        // A single digit, so a script can name seats up to 9.
        const int seat = word[0] - '0';
        // Leaving is allowed out of turn, so it skips the check of the seat: in 1r60 1x it is
        // already seat 2's turn when seat 1 goes.
        if (word[1] == 'x') {
            hand.forfeit(seat);
            continue;
        }
        ASSERT_EQ(hand.turn()->seat, seat);
        // In 2r10 the amount starts at the third character. It is the total to raise to, not what
        // is added.
        ASSERT_TRUE(hand.play(word[1] == 'f'   ? Move{Action::Fold}
                              : word[1] == 'c' ? hand.turn()->checkOrCall()
                                               : Move{Action::Raise, std::stoll(word.substr(2))}));
    }
}

} // namespace

TEST(Hand, SettlesAwkwardHands)
{
    const struct {
        const char* name;
        std::vector<Chips> stacks;
        int button;
        // Two cards for each seat in order; a dash leaves the place for completeDeal to fill.
        const char* holes;
        const char* board;
        const char* moves;
        // The main pot comes first, without chips that nobody called. Stacks of 50, 200 and 500
        // all-in give 3 x 50 = 150 and 2 x 150 = 300, and the third player keeps his other 300.
        std::vector<Chips> pots;
        // Stacks by seat after the payout. A pot of 25 shared by seats 1 and 3 with the button at
        // 1 gives 13 to seat 3 and 12 to seat 1, hence 103 and 102.
        std::vector<Chips> after;
    } cases[] = {
        // clang-format off
        {"heads-up, the button is first before the flop and last after it", {100, 100}, 1, "As Ad Ks Kd", kDryBoard,
         "1c 2c 2c 1c 2c 1c 2r10 1c", {40}, {120, 80}},
        {"a walk returns the uncalled half of the big blind", {100, 100, 100}, 1, "", "",
         "1f 2f", {10}, {100, 95, 105}},
        {"the big blind keeps his option", {100, 100, 100}, 1, "", "",
         "1c 2c 3r40 1f 2f", {30}, {90, 90, 120}},
        {"three all-ins, the shortest best, and an uncalled rest", {50, 200, 500}, 1, "As Ad Ks Kd Qs Qd", kDryBoard,
         "1r50 2r200 3c", {150, 300}, {150, 300, 300}},
        {"a bet beyond the caller's stack comes back", {500, 80}, 1, "Ks Kd As Ad", kDryBoard,
         "1r500 2c", {160}, {420, 160}},
        {"the odd chip goes to the first winner left of the button", {100, 100, 100}, 1, "As Kd - - Ad Ks", kDryBoard,
         "1c 2f 3c 3c 1c 3c 1c 3c 1c", {25}, {102, 95, 103}},
        {"the board plays for all three", {30, 30, 30}, 3, "2d 3d 4d 5c 6d 7c", "As Ks Qs Js Ts",
         "3r30 1c 2c", {90}, {30, 30, 30}},
        {"a kicker decides", {40, 40}, 2, "As Qd Ad Kh", "Ac 7d 9h 3s 2c",
         "2r40 1c", {80}, {0, 80}},
        {"a split side pot beside a lost main pot", {20, 101, 101, 100}, 4, "As Ad Ks Qd Kd Qs", kDryBoard,
         "3r41 4c 1c 2c 2r60 3c 4f", {80, 183}, {80, 92, 91, 59}},
        {"the best hand folds and its chips stay in both pots", {30, 200, 200}, 1, "Qs Qd As Ad Ks Kd", kDryBoard,
         "1r30 2r60 3c 2c 3r50 2f", {90, 60}, {0, 140, 290}},
        {"a big blind that is short still costs the others a full one", {100, 100, 4}, 1, "Ks Kd Qs Qd As Ad", kDryBoard,
         "1c 2c 2c 1c 2c 1c 2c 1c", {12, 12}, {102, 90, 12}},
        {"blinds that leave nobody to act", {100, 3}, 1, "Ks Kd As Ad", kDryBoard,
         "", {6}, {97, 6}},
        {"a raiser who leaves loses his bet", {100, 100, 100}, 1, "", "",
         "1r60 1x 2f", {75}, {40, 95, 165}},
        {"one who leaves gives up the side pot", {20, 100, 100}, 1, "Qs Qd As Ad Ks Kd", kDryBoard,
         "1r20 2r50 3c 2x", {60, 60}, {0, 50, 170}},
        // clang-format on
    };
    // The fixed seed makes the filled-in cards the same in every run.
    Generator generator(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hand hand = makeHand(c.stacks, c.button, completeDeal(dealOf(c.holes, c.board), generator));
        play(hand, c.moves);
        // Fails if the script stops while somebody still has to act, and otherwise deals the
        // remaining streets that settling needs.
        ASSERT_FALSE(reachTurn(hand));

        std::vector<Chips> pots;
        // Settling also pays the winners, so the stacks are compared only after it.
        for (const PotResult& result : hand.settle())
            pots.push_back(result.amount);
        EXPECT_EQ(pots, c.pots);
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(hand.player(static_cast<int>(i) + 1).stack, c.after[i]) << "seat " << i + 1;
    }
}

TEST(Hand, OffersTheLegalAmounts)
{
    const struct {
        const char* name;
        std::vector<Chips> stacks;
        const char* moves;
        // Seat, chips to add for a call, lowest and highest total to raise to, and whether a raise
        // is allowed. After 1r35 the last raise was 25, so the next goes to at least 60, and the
        // small blind needs 30 more to call.
        Turn turn;
    } cases[] = {
        {"the first raise doubles the big blind", {500, 500, 500}, "", {1, 10, 20, 500, true}},
        {"a re-raise is at least the last raise", {500, 500, 500}, "1r35", {2, 30, 60, 500, true}},
        {"a new street starts from the big blind", {500, 500, 500}, "1r35 2c 3c", {2, 0, 10, 465, true}},
        {"a short stack may raise all-in for less", {500, 45, 500}, "1r35", {2, 30, 45, 45, true}},
        {"a short all-in leaves the raise size", {500, 45, 500}, "1r35 2r45", {3, 35, 70, 500, true}},
        {"and does not reopen the betting", {500, 45, 500}, "1r35 2r45 3c", {1, 10, 45, 45, false}},
        {"but two that add up to a raise do", {500, 45, 60, 500}, "4r35 1c 2r45 3r60", {4, 25, 85, 500, true}},
        {"nobody is left to raise against", {80, 500, 500}, "1r80 2f", {3, 70, 80, 80, false}},
        {"a call is cut to the stack", {500, 30, 500}, "1r100", {2, 25, 30, 30, false}},
    };
    for (const auto& c : cases) {
        // No cards are set, as only the betting matters here.
        Hand hand = makeHand(c.stacks, 1);
        play(hand, c.moves);
        ASSERT_TRUE(reachTurn(hand)) << c.name;
        EXPECT_EQ(*hand.turn(), c.turn) << c.name;
    }
}

TEST(Hand, RefusesIllegalMovesAndTakesAShortAllInAsACall)
{
    Hand hand = makeHand({500, 30, 500}, 1);
    const Turn before = *hand.turn();
    // Seat 1 has 10 to call and may raise to between 20 and 500, so the amounts 9, 19 and 501 each
    // miss a limit by one.
    for (const Move move :
         {Move{Action::Check}, Move{Action::Call, 9}, Move{Action::Raise, 19}, Move{Action::Raise, 501},
          Move{Action::Raise, -1}, Move{Action::BigBlind, 10}, Move{static_cast<Action>(255)}})
        EXPECT_FALSE(hand.play(move));
    // A refused move must change nothing about the turn.
    EXPECT_EQ(*hand.turn(), before);

    // A raise to 30 lies below the bet of 100 but is the whole stack, so it counts as a call. Seat
    // 3 with its blind of 10 still owes 90.
    play(hand, "1r100 2r30");
    EXPECT_EQ(hand.player(2).lastAction, Action::Call);
    EXPECT_EQ(hand.turn()->call, 90);
}

TEST(Hand, ConservesChipsOverAHundredThousandBotHands)
{
    Generator generator(2026);
    int showdowns = 0;
    int sidePots = 0;
    for (int round = 0; round < 100'000; ++round) {
        std::vector<Chips> stacks(roll(generator, 2, kMaxSeats));
        Chips total = 0;
        // The new stack is assigned first and then added to the total. About a quarter of the
        // stacks are at most 60, which brings about all-ins and side pots.
        for (Chips& stack : stacks)
            total += stack = roll(generator, 1, roll(generator, 0, 3) == 0 ? 60 : 1000);
        const int seats = static_cast<int>(stacks.size());
        Hand hand = makeHand(stacks, roll(generator, 1, seats), completeDeal({}, generator));

        while (reachTurn(hand)) {
            // About once in 200 turns a random seat leaves, whether or not it is its turn or it
            // has folded already.
            if (roll(generator, 1, 200) == 1)
                hand.forfeit(roll(generator, 1, seats));
            else
                ASSERT_TRUE(hand.play(chooseMove(hand, generator))) << "hand " << round;
        }
        showdowns += hand.contenderCount() > 1;
        sidePots += hand.settle().size() > 1;

        // Subtracting each final stack from the chips brought in has to end at exactly 0; a rest
        // would be chips lost or created.
        for (const Contestant& player : hand.players()) {
            ASSERT_GE(player.stack, 0) << "hand " << round;
            total -= player.stack;
        }
        ASSERT_EQ(total, 0) << "hand " << round;
    }
    // Bots that always folded, or never did, would make this a weak test and a dull game.
    EXPECT_THAT(showdowns, testing::AllOf(testing::Gt(20'000), testing::Lt(80'000)));
    EXPECT_GT(sidePots, 2'000);
}

TEST(Deal, KeepsStackedCardsAndDealsNoneTwice)
{
    Generator generator(3);
    for (int round = 0; round < 100; ++round) {
        const Deal deal = completeDeal(dealOf("As Ad", "Ac"), generator);
        std::set<POKERCARD> dealt(deal.board.begin(), deal.board.end());
        for (int seat = 1; seat <= kMaxSeats; ++seat)
            dealt.insert(deal.hole[seat].begin(), deal.hole[seat].end());
        // Five board cards and two for each of nine seats make 23. The set drops duplicates, so a
        // card dealt twice would lower the count.
        ASSERT_EQ(dealt.size(), 23u);
        ASSERT_TRUE(std::ranges::all_of(dealt, rules::isRealCard));
        // The given cards must also keep their places, not just turn up somewhere in the deal.
        ASSERT_EQ((std::vector{deal.hole[1][0], deal.hole[1][1], deal.board[0]}), cards("As Ad Ac"));
    }
}
