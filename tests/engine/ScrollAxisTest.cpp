/*
 * Steps a scroll axis by hand, without any view, and checks where its offset travels and rests.
 * Each test sets a range, moves the content by drag, fling or glide, and lets runToRest play the
 * motion out.
 */
#include "engine/widgets/ScrollAxis.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::ScrollAxis;

namespace {

/// Runs until the content rests, and gives the greatest offset on the way.
float runToRest(ScrollAxis& axis)
{
    float furthest = axis.offset();
    // The cap of 90 frames, 3 s, turns a motion that never ends into a failure instead of a hang.
    for (int frame = 0; frame < 90 && axis.isMoving(); ++frame) {
        axis.step(1.0f / 30);
        furthest = std::max(furthest, axis.offset());
    }
    EXPECT_FALSE(axis.isMoving());
    return furthest;
}

TEST(ScrollAxisTest, AFlingOvershootsOnlyWithBounceAndAlwaysRestsAtTheEnd)
{
    for (const bool bounces : {false, true}) {
        ScrollAxis axis;
        axis.setRange(300);
        axis.setBounces(bounces);
        axis.release(1e6f);
        const float furthest = runToRest(axis);
        EXPECT_EQ(furthest > 300, bounces);
        EXPECT_LT(furthest, 550);
        EXPECT_EQ(axis.offset(), 300);
    }
}

TEST(ScrollAxisTest, StretchedContentLagsBehindTheFingerAndSpringsBack)
{
    ScrollAxis axis;
    axis.setRange(300);
    axis.setBounces(true);
    axis.dragBy(-100);
    EXPECT_GT(axis.offset(), -100);
    EXPECT_LT(axis.offset(), 0);
    // Resistance applies to the finger's whole path, not to the offset shown: -100 + 150 = 50.
    axis.dragBy(150);
    EXPECT_NEAR(axis.offset(), 50, 0.01);

    axis.dragBy(-150);
    axis.release(0);
    runToRest(axis);
    EXPECT_EQ(axis.offset(), 0);
}

TEST(ScrollAxisTest, GlidesAddUpAndRespectARangeThatShrinks)
{
    ScrollAxis axis;
    axis.setRange(300);
    axis.glideBy(100, 0.2f);
    // Adds to the pending target; counted from the current offset, it would end at 100.
    axis.glideBy(100, 0.2f);
    EXPECT_EQ(runToRest(axis), 200);

    axis.glideTo(300, 0.2f);
    // The offset of 200 must drop at once, or runToRest would report 200 as the furthest.
    axis.setRange(50);
    EXPECT_EQ(runToRest(axis), 50);
}

} // namespace
