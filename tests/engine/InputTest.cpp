/*
 * Sends touches, wheel turns, typing and the back key through the real dispatch and checks who
 * hears them and in what order. Most tests hang named listeners on nodes, which write what they
 * hear into one shared log, and then compare that log. A touch first looks for claimers from the
 * top down. Its later events go to those that claimed it, until it ends, is cancelled or the
 * claimer leaves the scene.
 */
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

class InputTest : public EngineFixture {
protected:
    /// A node that claims every touch, without swallowing it, and notes what it hears.
    Node* listening(const std::string& name, Node* parent, int zOrder = 0)
    {
        Node* const node = Node::create();
        parent->addChild(node, zOrder);
        TouchListener* const listener = node->addTouchListener();
        listener->swallows = false;
        listener->onBegan = [=, this](const Touch&) {
            m_heard.push_back(name);
            return true;
        };
        listener->onEnded = [=, this](const Touch&) { m_heard.push_back(name + " end"); };
        listener->onCancelled = [=, this](const Touch&) { m_heard.push_back(name + " cancel"); };
        return node;
    }

    // Gives the one listener that listening() made, so that a test can replace single handlers and
    // keep the rest.
    static TouchListener& listenerOf(Node* node) { return *node->getTouchListeners().front(); }
    // Empties the log as it hands it over, so each check sees just what came since the last one.
    std::vector<std::string> heard() { return std::exchange(m_heard, {}); }

private:
    std::vector<std::string> m_heard;
};

TEST_F(InputTest, TouchesGoTopmostFirstAndTheirEndToEveryClaimer)
{
    Node* const top = listening("top", scene(), 2);
    listening("low", scene(), 1);
    listening("child", top);
    listening("behind", top, -1);

    input::touchBegan({5, 5});
    // A child lies above its parent unless its order is negative, as with "behind". The whole
    // subtree of "top" comes before "low", whose order among the siblings is lower.
    EXPECT_THAT(heard(), ElementsAre("child", "top", "behind", "low"));
    input::touchEnded({5, 5});
    EXPECT_THAT(heard(), ElementsAre("child end", "top end", "behind end", "low end"));
}

TEST_F(InputTest, OnlyAClaimedTouchIsSwallowed)
{
    listening("low", scene());
    // Both nodes have the same order, so the one added later is on top.
    TouchListener& top = listenerOf(listening("top", scene()));
    top.swallows = true;
    tap({5, 5});
    EXPECT_THAT(heard(), ElementsAre("top", "top end"));

    // A listener that declines neither stops the touch from going on nor hears its end.
    top.onBegan = [](const Touch&) { return false; };
    tap({5, 5});
    EXPECT_THAT(heard(), ElementsAre("low", "low end"));
}

TEST_F(InputTest, AHiddenTransparentLayerStillBlocksTouchesAndTheWheel)
{
    int turns = 0;
    listenerOf(listening("list", scene())).onWheel = [&](Vec2, Vec2 notches) {
        // The sum becomes the bool that the handler returns, so any total but zero says that the
        // wheel was used.
        return turns += static_cast<int>(notches.y);
    };
    ColorLayer* const mask = add(ColorLayer::create({0, 0, 0, 0}));
    // Neither the alpha of zero nor being hidden takes the layer out of the way of input.
    mask->setVisible(false);
    TouchListener* const blocker = mask->listenForTouches();
    tap({5, 5});
    input::wheel({5, 5}, {0, 1});
    EXPECT_THAT(heard(), ElementsAre());

    blocker->swallows = false;
    tap({5, 5});
    input::wheel({5, 5}, {0, 2});
    EXPECT_THAT(heard(), ElementsAre("list", "list end"));
    // The first turn, of one notch, was blocked. Had it come through, the total would be 3.
    EXPECT_EQ(turns, 2);
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnNodeAndOthers)
{
    listening("table", scene());
    Node* const popup = listening("popup", scene());
    Node* const button = listening("button", popup);
    listenerOf(button).onEnded = [=](const Touch&) {
        // The captures belong to the handler of the very listener that is removed here. `popup`
        // and `button` are still read after this, so the listener has to live until its handler
        // returns, and the button until then as well.
        button->removeTouchListener(&listenerOf(button));
        popup->removeFromParent();
        button->setName("still alive");
    };
    step();
    tap({5, 5});
    // "popup" had claimed the touch but is gone before its turn, so it hears no end. The table
    // comes later in the order and still does.
    EXPECT_THAT(heard(), ElementsAre("button", "popup", "table", "table end"));
    step();
}

TEST_F(InputTest, AClaimerThatLeavesTheSceneHearsNoMore)
{
    std::vector<Vec2> moves;
    Node* const node = listening("node", scene());
    // Notes two values for each move. The start stays where the touch began, and the delta counts
    // from the previous position: (2, 2) to (5, 2) gives (3, 0).
    listenerOf(node).onMoved = [&](const Touch& touch) { moves.insert(moves.end(), {touch.start, touch.delta()}); };
    input::touchBegan({1, 1});
    input::touchMoved({2, 2});
    input::touchMoved({5, 2});
    node->removeFromParent();
    step();
    input::touchMoved({9, 9});
    input::touchEnded({9, 9});
    EXPECT_THAT(moves, ElementsAre(Vec2(1, 1), Vec2(1, 1), Vec2(1, 1), Vec2(3, 0)));
    // Leaving the scene is silent: the node gets neither an end nor a cancel.
    EXPECT_THAT(heard(), ElementsAre("node"));
}

TEST_F(InputTest, GoingToTheBackgroundCancelsTheTouch)
{
    listening("node", scene());
    input::touchBegan({1, 1});
    loop().enterBackground();
    // The touch was given up with the change to the background, so this release belongs to nobody.
    input::touchEnded({1, 1});
    EXPECT_THAT(heard(), ElementsAre("node", "node cancel"));
}

TEST_F(InputTest, EditingEndsBeforeAnOutsideTouchIsHeardAndUsesUpTheBackKey)
{
    // A receiver that writes typed text into its log and a bar when it loses the focus. Its area
    // is the corner up to (10, 10).
    struct Field final : TextReceiver {
        std::string log;
        void onTextTyped(std::string_view text) override { log += text; }
        void onTextComposed(std::string_view) override {}
        void onEditKey(EditKey) override {}
        void onFocusLost() override { log += "|"; }
        Rect getInputArea() const override { return {0, 0, 10, 10}; }
    } field;
    // Adds a "T" and returns false, since the log can't be empty after that. The button hears the
    // touch but never claims it.
    listenerOf(listening("button", scene())).onBegan = [&](const Touch&) { return (field.log += "T").empty(); };
    const auto back = events::listen(events::kBackKey, [&](const std::any&) { field.log += "B"; });

    input::setFocus(&field);
    // Inside the input area, so the button hears it and the focus stays. The tap at (50, 50) is
    // outside, so there the bar comes before the "T".
    tap({5, 5});
    input::typeText("a");
    tap({50, 50});
    EXPECT_FALSE(input::typeText("lost"));
    input::setFocus(&field);
    // The first press takes the focus away and goes no further. The second finds no focus and
    // reaches the listener, which adds the "B".
    input::pressBack();
    input::pressBack();
    EXPECT_EQ(field.log, "Ta|T|B");
    // The handler refers to the local `field`, so it must be gone before this function returns.
    events::remove(back);
}

} // namespace
} // namespace engine
