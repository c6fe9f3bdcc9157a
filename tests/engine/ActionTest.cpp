/*
 * Runs actions on nodes of a live scene, frame by frame, and compares the positions, opacities,
 * callbacks and waiting times that result. A test gives a node one or more actions, moves time on
 * with step, advance or the director itself, and then reads the node or the list of notes that
 * callbacks have filled. A frame lasts a thirtieth of a second, and the expected numbers follow
 * from that. Much of it concerns time left over within a frame, and actions that remove or replace
 * what is running.
 */
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <limits>
#include <tuple>

namespace engine {
namespace {

using ::testing::ElementsAre;

class ActionTest : public EngineFixture {
protected:
    // The word is captured by copy because the action runs long after this call has returned. The
    // order of notes is therefore the order in which the steps ran.
    ActionRef note(std::string word)
    {
        return act::call([this, word] { notes.push_back(word); });
    }

    Node* const node = add(Node::create());
    std::vector<std::string> notes;
};

TEST_F(ActionTest, ActionsWaitForTheSceneRunWhileHiddenAndStopAtRemoval)
{
    // The Ref keeps the node alive while it has no parent, before it is added and again after
    // detach.
    const Ref<Node> late = Node::create();
    late->setVisible(false);
    late->runAction(act::moveBy(1, {300, 0}));
    step(5);
    EXPECT_EQ(late->getPosition(), Vec2());

    node->addChild(late);
    // A quarter of a second at 300 a second gives 75. The detached steps add nothing, and the
    // second quarter brings it to 150, so detach pauses the move and does not end it.
    advance(0.25f);
    late->detach();
    step(5);
    node->addChild(late);
    advance(0.25f);
    EXPECT_TRUE(isNear(late->getPosition(), {150, 0}));

    // Removing the parent also ends the actions of the nodes below it. Half of the move was still
    // to come, yet back in the scene the node stays at 150.
    node->removeFromParent();
    add(late.get());
    advance(1);
    EXPECT_TRUE(isNear(late->getPosition(), {150, 0}));
}

TEST_F(ActionTest, ConcurrentMovesAddUp)
{
    // Both actions change the position at once, so each may add only its own share: 100 from the
    // first and 10 from the second make 110. Writing absolute positions would lose the other's
    // part.
    node->runAction(act::moveTo(0.5f, {100, 0}));
    node->runAction(act::eased(ease::backOut, act::moveBy(1, {10, 50})));
    advance(1);
    EXPECT_TRUE(isNear(node->getPosition(), {110, 50}));
    EXPECT_EQ(node->getActionCount(), 0u);
}

TEST_F(ActionTest, TheLastUpdateIsExactlyOneAndComesOnTime)
{
    for (const ease::Curve curve : {ease::backIn, ease::backOut, ease::sineIn, ease::sineOut, ease::exponentialOut}) {
        std::vector<float> fractions;
        node->runAction(act::eased(curve, act::tween(0.1f, [&](float t) { fractions.push_back(t); })));
        step(5);
        // A tween of 0.1 seconds takes three frames, so the first fraction is the curve at a
        // third. Rounding in the sum of the frames must not cost a fourth update, and the two
        // spare steps must add none.
        EXPECT_THAT(fractions, ElementsAre(::testing::FloatNear(curve(1.0f / 3), 1e-4f), ::testing::_, 1.0f));
    }
    EXPECT_LT(ease::backIn(0.3f), 0);
    EXPECT_GT(ease::backOut(0.7f), 1);
    EXPECT_NEAR(ease::sineIn(0.5f), 0.2929f, 1e-4f);
    EXPECT_NEAR(ease::sineOut(0.5f), 0.7071f, 1e-4f);
}

TEST_F(ActionTest, TweensStartFromTheStateThatEarlierStepsLeft)
{
    node->setRotation(350);
    // The first pair lasts as long as its longer part, 0.2 seconds, which leaves 0.5 of the
    // second. Half way, the scale goes from 2 to 3 across and to 1.5 upright, the opacity from 100
    // to 50, and the rotation from 350 towards 390, which is 370.
    node->runAction(act::sequence(act::together(act::scaleTo(0.1f, 2), act::fadeTo(0.2f, 100)),
                                  act::together(act::scaleTo(1, 4, 1), act::fadeOut(1), act::rotateTo(1, 30))));
    advance(0.7f);
    EXPECT_TRUE(isNear(Vec2{node->getScaleX(), node->getScaleY()}, {3, 1.5f}));
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_NEAR(node->getRotation(), 370, 0.01f) << "the shorter way round";
}

TEST_F(ActionTest, OneLongFrameRunsEveryStepThatItCovers)
{
    // Three laps use 0.3 of the 0.8 seconds and move the node by 30. Hiding and the empty callback
    // take no time, so the last move gets 0.5 seconds and covers 50.
    node->runAction(act::sequence(note("start"), act::repeat(3, act::sequence(act::moveBy(0.1f, {10, 0}), note("lap"))),
                                  act::hide(), act::call({}), act::moveBy(1, {0, 100})));
    Director::instance().step(0.8f);
    EXPECT_THAT(notes, ElementsAre("start", "lap", "lap", "lap"));
    EXPECT_TRUE(isNear(node->getPosition(), {30, 50}));
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, EndlessActionsKeepTheirPaceAndNeverHang)
{
    // 330 frames are 11 seconds, of which the delay takes one; ten seconds at 100 degrees a second
    // make 1000. A round of 0.21 seconds is no whole number of frames, so the remainder must carry
    // over into the next round.
    node->runAction(act::sequence(act::delay(1), act::forever(act::rotateBy(0.21f, 21))));
    // A loop whose body takes no time has to yield once a frame, or the first step would never
    // return.
    node->runAction(act::forever(note("frame")));
    step(330);
    EXPECT_NEAR(node->getRotation(), 1000, 0.1f);
    EXPECT_EQ(notes.size(), 330u);
}

TEST_F(ActionTest, AnActionMayRemoveItsNodeAndCarryOnWithItsInstantSteps)
{
    // After the removal the instant "after" still runs, but "later" waits for time that a node
    // outside the scene does not get. The second action was due in the same frame and is dropped
    // with the node.
    node->runAction(
        act::sequence(act::delay(0.01f), act::removeSelf(), note("after"), act::delay(0.01f), note("later")));
    node->runAction(act::sequence(act::delay(0.01f), note("second action")));
    // One frame would cover some thirty rounds of this loop, but the removal in the first must end
    // it, so "once" is noted a single time.
    add(Node::create())->runAction(act::forever(act::sequence(note("once"), act::delay(0.001f), act::removeSelf())));
    step(3);
    EXPECT_THAT(notes, ElementsAre("after", "once"));
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(ActionTest, ACallbackMayReplaceItsNodesActions)
{
    Action* const slide = node->runAction(act::moveBy(1, {0, 30}));
    step();
    node->stopAction(slide);
    // The callback stops the very group that is running it, so the scaling beside it must not
    // start. The first of the three steps goes to the callback; the other two move the node by 2,
    // and the 1 upright is left from the stopped slide.
    node->runAction(act::together(act::call([this] {
                                      node->stopAllActions();
                                      node->runAction(act::moveBy(1, {30, 0}));
                                  }),
                                  act::scaleTo(1, 5)));
    step(3);
    EXPECT_TRUE(isNear(node->getPosition(), {2, 1})) << "the new move starts with the next frame";
    EXPECT_EQ(node->getScale(), 1);
}

TEST_F(ActionTest, AnAnimationOutlivesItsPackAndRestoresTheFrameWhenAsked)
{
    Sprite* const sprite = add(Sprite::create(solidFrame({9, 9})));
    solidFrame({1, 1}, {}, "a");
    solidFrame({2, 2}, {}, "b");
    Animation animation{.secondsPerFrame = 2 * kFrame, .restoresFrame = true};
    for (const char* name : {"a", "absent", "b"})
        animation.addFrame(name);
    sprite->runAction(act::animate(std::move(animation)));
    // The animation must hold its frames itself, because the cache is emptied before the first
    // step. The absent name adds no frame, so two frames of two steps each are left, and the
    // fourth step restores the width of 9.
    FrameCache::instance().clear();

    std::vector<float> widths;
    for (int frame = 0; frame < 4; ++frame) {
        step();
        widths.push_back(sprite->getContentSize().width);
    }
    EXPECT_THAT(widths, ElementsAre(1, 2, 2, 9));
}

TEST_F(ActionTest, AStillNodeIsDueToChangeWhenItsActionChangesIt)
{
    solidFrame({1, 1}, {}, "a");
    solidFrame({2, 2}, {}, "b");
    Animation twoFrames{.secondsPerFrame = 0.2f};
    twoFrames.addFrame("a");
    twoFrames.addFrame("b");
    const struct {
        const char* name;
        ActionRef action;
        double due;
    } cases[] = {
        {"a delay and what follows", act::sequence(act::delay(0.5f), act::moveBy(0, {10, 0})), 0.5},
        {"the frames of an animation", act::forever(act::animate(twoFrames)), 0.2},
        {"the sooner of two together",
         act::together(act::sequence(act::delay(0.7f), act::fadeOut(0)),
                       act::sequence(act::delay(0.3f), act::moveBy(0, {10, 0}))),
         0.3},
        {"a round of a repeat", act::repeat(3, act::sequence(act::delay(0.4f), act::moveBy(0, {10, 0}))), 0.4},
        {"a move", act::moveBy(1, {10, 0}), kFrame},
    };
    Director& director = Director::instance();
    EXPECT_EQ(director.timeUntilChange(), std::numeric_limits<double>::infinity()) << "an empty scene never changes";
    for (const auto& [name, action, due] : cases) {
        SCOPED_TRACE(name);
        Sprite* const sprite = add(Sprite::create(solidFrame({9, 9})));
        sprite->runAction(action);
        step();
        // These three values cover whatever the cases change, so comparing them shows whether the
        // action has acted.
        const auto looks = [&] {
            return std::tuple(sprite->getPosition().x, sprite->getContentSize().width, sprite->getOpacity());
        };
        const auto before = looks();
        const double until = director.timeUntilChange();
        // One step has already been taken, hence the frame less. For the plain move nothing is
        // left to wait for, and the part below is skipped.
        EXPECT_NEAR(until, due - kFrame, 1e-3);
        // What the main loop's rest comes to: a little less is too early, and the rest of it is on time.
        if (until > 0.01) {
            director.step(static_cast<float>(until - 0.005));
            EXPECT_EQ(looks(), before) << "early";
            director.step(static_cast<float>(director.timeUntilChange()));
            EXPECT_NE(looks(), before) << "on time";
        }
        // A sprite left in the scene would count in the next case's waiting time.
        sprite->removeFromParent();
        step();
    }
}

} // namespace
} // namespace engine
