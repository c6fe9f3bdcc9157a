/*
 * Runs timed effects on nodes and samples position, percentage or pixel colour at chosen moments.
 * The moments lie between or just past the turning points, so small rounding of frame times does
 * not matter.
 */
#include "tests/ui/UiFixture.h"
#include "ui/widgets/CirProgressFromTo.h"
#include "ui/widgets/MotionActions.h"
#include "ui/widgets/SpriteEffects.h"

using namespace engine;

namespace {

using Effects = UiFixture;

TEST_F(Effects, TheRingsFrontRunsClockwiseFromTheTop)
{
    RadialProgress* const ring = add(RadialProgress::create(Sprite::create(solidFrame({100, 60}))));
    const Ref<CirProgressFromTo> countdown = CirProgressFromTo::create(4, 0, 100);
    Vec2 front;
    countdown->setCallBack([&](Node*, float, float, Vec2 point) { front = point; });
    ring->runAction(countdown);

    // Each second adds 25 percent. The points lie on a circle of radius 50 in a 100x100 square,
    // with y upwards, so half the picture's width sets the radius although it is only 60 high.
    for (const Vec2 expected : {Vec2{100, 50}, Vec2{50, 0}, Vec2{0, 50}, Vec2{50, 100}}) {
        advance(1);
        EXPECT_TRUE(isNear(front, expected, 0.1f));
    }
    ring->runAction(countdown->reverse());
    advance(1);
    EXPECT_NEAR(ring->getPercentage(), 75, 0.1f);
    EXPECT_TRUE(isNear(front, {50, 100}, 0.1f)) << "the copy has no callback";
}

TEST_F(Effects, AShakeEndsWhereItBeganAndAFallAtItsOffset)
{
    Node* const node = add(Node::create(), {100, 400});
    node->runAction(Shake::create(1, 10));
    advance(0.9f);
    EXPECT_NE(node->getPosition(), Vec2(100, 400));
    advance(0.2f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 400));

    const Ref<FreeFallBy> fall = FreeFallBy::create({0, -240});
    node->runAction(fall);
    // Falling 60 of 240 is a quarter of the way. As distance grows with the square of time, that
    // is half the duration, so the fall takes 0.4 seconds and is over after the next 0.3.
    advance(0.2f);
    EXPECT_FALSE(fall->isDone());
    EXPECT_TRUE(isNear(node->getPosition(), {100, 340}, 0.1f));
    advance(0.3f);
    EXPECT_TRUE(isNear(node->getPosition(), {100, 160}));
    EXPECT_TRUE(fall->isDone());
}

TEST_F(Effects, PicturesCycleAndTurnGrey)
{
    solidFrame({20, 20}, {255, 0, 0}, "red.png");
    writeImage("green.png", 20, 20, {0, 255, 0});
    CSprteGif* const sprite = add(CSprteGif::create("red.png"), {50, 50});
    sprite->AddTexture("green.png");
    sprite->SetDur(0.5f);

    advance(0.6f);
    EXPECT_TRUE(isNear(pixelAt({50, 50}), {0, 255, 0}));
    // At 1.1 seconds the second change has brought red back. Its grey is 255 * 0.299, cut to 76;
    // green would give a much lighter one.
    advance(0.5f);
    spriteAddGray(sprite);
    EXPECT_TRUE(isNear(pixelAt({50, 50}), {76, 76, 76}));
    sprRemoveGray(sprite);
    EXPECT_TRUE(isNear(pixelAt({50, 50}), {255, 0, 0}));
}

} // namespace
