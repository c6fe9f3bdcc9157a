/*
 * Checks the prize wheel's arithmetic without a scene. A spin is driven by step() once a frame;
 * after beginStopping() it returns true when the glide is due, and glideTo() then gives the
 * degrees still to turn and moves angle() to the end at once. Other tests cover the prize list and
 * the change of day.
 */
#include "popups/shop/WheelRules.h"

#include <gtest/gtest.h>

using namespace wheel;

namespace {

/// How many frames turn the wheel before the glide is due.
int framesUntilGlide(Spin& spin)
{
    // The step that returns true is not counted, so 40 means the 41st call. The limit makes a
    // wheel that never stops fail instead of hanging the test.
    int frames = 0;
    while (!spin.step() && frames < 1000)
        ++frames;
    return frames;
}

} // namespace

TEST(WheelRules, TheWheelGainsSpeedUntilTheResultAndThenRunsFortyFrames)
{
    Spin spin;
    EXPECT_FALSE(spin.step());
    EXPECT_EQ(spin.angle(), 0);

    spin.start();
    for (int frame = 1; frame <= 100; ++frame) {
        const int before = spin.angle();
        ASSERT_FALSE(spin.step());
        // Adding 360 keeps the difference positive across a full turn: from 350 to 20 gives 30.
        ASSERT_EQ((spin.angle() - before + 360) % 360, std::min(frame, 30));
    }
    spin.beginStopping();
    EXPECT_EQ(framesUntilGlide(spin), 40);
    EXPECT_FALSE(spin.isTurning());
}

TEST(WheelRules, EveryGlideGoesForwardAndEndsOnItsSector)
{
    Spin spin;
    for (int sector = 1; sector <= kSectorCount; ++sector) {
        spin.beginStopping();
        framesUntilGlide(spin);
        const auto from = static_cast<float>(spin.angle());
        const float glide = spin.glideTo(sector);
        EXPECT_GT(glide, 45);
        // Sector 1 ends at 720 and sector 8 at 405, so even from 359 the glide is 46 degrees.
        EXPECT_EQ(from + glide, 765 - 45 * sector);
        EXPECT_EQ(spin.angle(), (765 - 45 * sector) % 360) << "the next spin would start with a jump";

        // A wheel opened after the answer stands where the glide would have left it.
        Spin opened;
        opened.restOn(sector);
        EXPECT_EQ(restingAngle(sector), from + glide);
        EXPECT_EQ(opened.angle(), spin.angle());
    }
    const auto from = static_cast<float>(spin.angle());
    EXPECT_EQ(from + spin.glideTo(std::nullopt), 382.5f);
}

// A late answer may find the wheel gliding to rest: the spin to its prize starts from wherever the glide had brought
// it.
TEST(WheelRules, AWheelStoppedWhereItStandsGlidesOnToItsSector)
{
    for (const auto& [rotation, angle] : {std::pair{745.6f, 25}, {-10.0f, 350}, {382.5f, 22}, {359.9f, 359}}) {
        Spin spin;
        spin.standAt(rotation);
        EXPECT_EQ(spin.angle(), angle) << rotation;
        EXPECT_FALSE(spin.isTurning());
        spin.beginStopping();
        EXPECT_EQ(framesUntilGlide(spin), 40);
        const auto from = static_cast<float>(spin.angle());
        EXPECT_EQ(from + spin.glideTo(6), restingAngle(6)) << rotation;
    }
}

TEST(WheelRules, PrizesOutsideTheWheelAreMovedOrLeftOut)
{
    icSVar gifts;
    for (const auto& [id, amount] : {std::pair{0, -5}, {9, 100}, {8, 200}}) {
        icSVar gift;
        gift["GiftID"] = id;
        gift["GiftNum"] = amount;
        gifts.Push(gift);
    }
    const std::vector<Prize> prizes = prizesOf(gifts);
    // Id 0 moves to sector 1 and its -5 becomes 0. Id 9 is dropped, yet id 8 keeps place 3, its
    // position in the full list.
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(std::tuple(prizes[0].sector, prizes[0].amount, prizes[0].place), std::tuple(1, 0, 1));
    EXPECT_EQ(std::tuple(prizes[1].sector, prizes[1].amount, prizes[1].place), std::tuple(8, 200, 3));
}

TEST(WheelRules, ANewDayBeginsThreeSecondsAfterMidnight)
{
    HallData::LuckyWheel state;
    EXPECT_FALSE(isNewDay(state, 5000)) << "the server has not spoken yet";
    state.infoTime = 1000;
    state.secondsToMidnight = 60;
    // Midnight falls at 1000 + 60 = 1060.
    EXPECT_FALSE(isNewDay(state, 1062));
    EXPECT_TRUE(isNewDay(state, 1063));
}
