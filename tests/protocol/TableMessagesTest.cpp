/*
 * Checks that the table message readers turn raw bodies into the right structures, and that
 * signalLevel changes at its exact limits. Each message test builds a Body field by field, passes
 * it through readAll with one reader function and compares the result in the order of the
 * structure's members. Neighbouring values mostly differ, so a swapped or skipped field shows up
 * as a mismatch.
 */
#include "protocol/TableMessages.h"

#include "protocol/Reader.h"
#include "protocol/SignalLevel.h"
#include "tests/protocol/Body.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// Requires the reader to consume the whole body, so a field left unread fails even when the
// returned values look right. The check is an EXPECT because a fatal ASSERT cannot be used in a
// function that returns a value.
template <typename Read>
auto readAll(Read read, const Body& body)
{
    icBnetPacket packet = body.packet();
    Reader in(packet);
    auto message = read(in);
    EXPECT_EQ(packet.remaining(), 0);
    return message;
}

} // namespace

TEST(TableMessages, ASnapshotInMidHandHasItsBoardAndItsTurn)
{
    // Phase 4 brings four board cards; no card count is sent. The byte before the pots is the
    // index of the last one, so 1 means two pots, 500 and 120.
    Body body = Body().b(4).i(77).b(2).b(2).b(1).i(500).i(120).h(0x102).h(0x203).h(0x304).h(0x40e);
    body.h(6).i(20).i(40).i(900).i(11);
    body.raw(seatedPlayer(2).bytes).i(20).b(1).h(4).raw(seatedPlayer(6).bytes).i(0).b(0).h(1);

    const TableSnapshot table = readAll(readSnapshot, body);

    EXPECT_EQ(table.phase, TablePhase::Turn);
    EXPECT_EQ(table.dealerSeat, 2);
    EXPECT_THAT(table.pots, ElementsAre(FieldsAre(0, 500), FieldsAre(1, 120)));
    EXPECT_THAT(table.board, ElementsAre(0x102, 0x203, 0x304, 0x40e));
    EXPECT_THAT(table.turn, FieldsAre(6, 20, 40, 900, 11));
    EXPECT_THAT(table.players, ElementsAre(FieldsAre(702, 2, "Ann", 12, 3, 40, 50, 60, 800, 5'000'000'000, true, 20,
                                                     PlayerAction::Raise, "url"),
                                           FieldsAre(706, 6, "Ann", 12, 3, 40, 50, 60, 800, 5'000'000'000, false, 0,
                                                     PlayerAction::Fold, "url")));
}

TEST(TableMessages, ASnapshotBetweenHandsHasNeither)
{
    // The turn seat is 0 here, so its four numbers are absent and the player follows at once.
    // Reading them anyway would eat into the player's record.
    const TableSnapshot table =
        readAll(readSnapshot, Body().b(7).i(77).b(2).b(1).b(0).i(0).h(0).raw(seatedPlayer(3).bytes).i(0).b(0).h(0));
    EXPECT_TRUE(table.board.empty());
    EXPECT_THAT(table.turn, FieldsAre(0, 0, 0, 0, 0));
    ASSERT_EQ(table.players.size(), 1u);
    EXPECT_EQ(table.players[0].userId, 703);
}

TEST(TableMessages, TheLastPotIndexNeitherWrapsNorOutrunsTheBody)
{
    // Index 255 announces 256 pots, a count that would wrap to 0 in one byte. With only two
    // amounts present, reading must stop at the end of the body.
    Body pots = Body().b(255).i(1).i(2);
    EXPECT_EQ(readAll(readPots, pots).size(), 2u);
    // Adds the 254 missing amounts of four bytes each, so 2 + 254 pots fill the indexes 0 to 255.
    pots.raw(std::string(254 * 4, '\0'));
    EXPECT_EQ(readAll(readPots, pots).back().id, 255);
}

TEST(TableMessages, AHandTypeCountsOnlyInAShowdown)
{
    // The body carries hand type 8 both times. It must be read in either case to keep the cards
    // after it aligned, but it is kept only when the shown byte is 2.
    for (const auto& [shown, handType] : {std::pair(1, 0), std::pair(2, 8)}) {
        const GamePosResult_S result = readAll(
            readPotResult, Body().b(1).i(600).b(shown).b(1).b(4).i(1500).h(21).h(22).b(8).h(1).h(2).h(3).h(4).h(5));
        EXPECT_THAT(result,
                    FieldsAre(1, 600, shown, 1, ElementsAre(FieldsAre(4, 1500, 21, 22, handType, 1, 2, 3, 4, 5, 0))));
    }
}

TEST(TableMessages, ShortRecordsComeInWireOrder)
{
    EXPECT_THAT(readAll(readHandStartRow, Body().b(3).i(990).i(10).l(7000).h(6)),
                FieldsAre(3, 990, 10, 7000, PlayerAction::SmallBlind));
    EXPECT_THAT(readAll(readAction, Body().b(3).b(7).i(1).i(2).i(3).l(4)),
                FieldsAre(3, PlayerAction::AllIn, 1, 2, 3, 4));
    // The third number on the wire lands in the last member, hence 1, 2, 4, 5, 6, 3.
    EXPECT_THAT(readAll(readStatistics, Body().i(1).i(2).i(3).i(4).i(5).i(6)), FieldsAre(1, 2, 4, 5, 6, 3));
}

TEST(SignalLevel, ABarIsLostExactlyAtEachLimit)
{
    // A limit belongs to the weaker side: 399 ms still gives four bars, 400 ms three. The first
    // pair spells out its type so that the braced ones can take it over.
    for (const auto& [milliseconds, bars] : {std::pair(399, 4), {400, 3}, {799, 3}, {800, 2}, {1199, 2}, {1200, 1}})
        EXPECT_EQ(signalLevel(std::chrono::milliseconds(milliseconds)), bars) << milliseconds;
}
