/*
 * Tests the life of nodes: when they enter, are cleaned up and die, how siblings are ordered and
 * found, and how positions map to the world. Witness nodes write their events into the fixture's
 * journal, and journal() empties it as it reads, so each expectation covers only what happened
 * since the last read. A step ends a frame, and that is when nodes that nothing holds are freed.
 * The last two tests check a full-screen layer and the visible size of the world.
 */
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

class NodeTest : public EngineFixture {
protected:
    /// A node that writes what happens to it into the journal.
    struct Witness : Scene {
        // Must be set before the node can die, because the destructor writes through it
        // unconditionally.
        std::vector<std::string>* journal = nullptr;
        std::function<void()> duringCleanup;

        ~Witness() override { note("dies"); }
        void note(const char* event) const { journal->push_back(getName() + " " + event); }
        void onEnter() override
        {
            Node::onEnter();
            note("enters");
        }
        void cleanup() override
        {
            Node::cleanup();
            note("cleans");
            if (duringCleanup)
                duringCleanup();
        }
    };

    // Lets the director drop its scenes while the journal still exists. Members are destroyed only
    // after this body, and a witness that died later would write into a dead vector.
    ~NodeTest() override { Director::instance().reset(); }

    Witness* witness(std::string_view name)
    {
        Witness* const node = make<Witness>();
        node->setName(name);
        node->journal = &m_journal;
        return node;
    }

    std::vector<std::string> journal() { return std::exchange(m_journal, {}); }

private:
    std::vector<std::string> m_journal;
};

TEST_F(NodeTest, AFreshNodeDiesAtTheEndOfTheFrameUnlessSomethingKeepsIt)
{
    // Even an endless action does not count as something that keeps its node alive.
    witness("loose")->runAction(act::forever(act::delay(1)));
    Ref<Node> held = witness("held");
    add(witness("child"));
    EXPECT_THAT(journal(), ElementsAre("child enters"));

    step();
    EXPECT_THAT(journal(), ElementsAre("loose dies"));
    // Dropping the last reference frees the node at once, without waiting for the end of a frame.
    held = nullptr;
    EXPECT_THAT(journal(), ElementsAre("held dies"));
}

TEST_F(NodeTest, AFailedInitialisationGivesNothingAndFreesTheNode)
{
    std::vector<std::string> notes;
    // The journal is set inside the initialiser, since the node dies within this call. It has no
    // name yet, so its note is just " dies".
    EXPECT_EQ(makeWith<Witness>([&](Witness& node) {
                  node.journal = &notes;
                  return false;
              }),
              nullptr);
    EXPECT_THAT(notes, ElementsAre(" dies"));
}

TEST_F(NodeTest, CleanupRunsInsideTheRemovalAndTheReleaseComesLater)
{
    Witness* const popup = add(witness("popup"));
    popup->addChild(witness("button"));
    // The cleanup removes its own node once more, in the middle of the removal; that must not
    // start a second cleanup.
    popup->duringCleanup = [popup] { popup->removeFromParent(); };
    step();
    journal();

    popup->removeFromParent();
    // The pointer is still good here, as the node is released only when the frame ends. The
    // repeated removal adds no entry.
    popup->removeFromParent();
    EXPECT_THAT(journal(), ElementsAre("button cleans", "popup cleans"));
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(popup->isRunning());
    step();
    // The popup's destructor writes its note first; only then does its base class give up the
    // children, and the button dies.
    EXPECT_THAT(journal(), ElementsAre("popup dies", "button dies"));
}

TEST_F(NodeTest, ACleanupMayRemoveSiblingsWhileAllAreBeingRemoved)
{
    Witness* const popup = add(witness("popup"));
    Witness* const mask = add(witness("mask"));
    // The scene is going through its children when this takes one of them away. The mask must
    // still be cleaned up, and only once.
    popup->duringCleanup = [mask] { mask->removeFromParent(); };
    step();
    journal();

    scene()->removeAllChildren();
    EXPECT_THAT(journal(), ElementsAre("popup cleans", "mask cleans"));
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(NodeTest, ReplacingASceneIsDeferredAndASkippedSceneNeverEnters)
{
    Director& director = Director::instance();
    director.replaceScene(witness("first"));
    step();
    journal();

    director.replaceScene(witness("skipped"));
    Witness* const second = witness("second");
    director.replaceScene(second);
    // The scene has not entered yet, so its child enters together with it. The child's note comes
    // first, because Witness calls Node::onEnter before it writes its own.
    second->addChild(witness("popup"));
    EXPECT_EQ(scene()->getName(), "first");
    EXPECT_THAT(journal(), ElementsAre());

    step();
    EXPECT_EQ(scene(), second);
    const auto events = journal();
    // The order of the first four events is fixed, while the two scenes that are let go may die in
    // either order.
    EXPECT_THAT(std::span(events).first(4),
                ElementsAre("first cleans", "skipped cleans", "popup enters", "second enters"));
    EXPECT_THAT(std::span(events).subspan(4), ::testing::UnorderedElementsAre("first dies", "skipped dies"));
}

TEST_F(NodeTest, ASceneUnderAPushedOneWaitsWithItsActions)
{
    Node* const node = add(Node::create());
    node->runAction(act::moveBy(1, {30, 0}));
    Director::instance().pushScene(Scene::create());
    step(10);
    Director::instance().popScene();
    step(2);
    // At 30 units a second, 2 units are 1/15 s of the action. The two steps after the pop account
    // for that, so the ten steps under the pushed scene added nothing.
    EXPECT_TRUE(isNear(node->getPosition(), {2, 0}));
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrivalAndLookupGivesTheFirst)
{
    const auto child = [&](int zOrder, int tag) {
        Node* const node = Node::create();
        node->setName("same");
        scene()->addChild(node, zOrder, tag);
        return node;
    };
    Node *const a = child(1, 1), *const b = child(0, 2), *const c = child(1, 3), *const d = child(-1, 4);
    EXPECT_THAT(scene()->getSubnodes(), ElementsAre(d, b, a, c));
    // All four share the name. The lookup follows the drawing order, so it finds d, at -1, and not
    // a, which was added first.
    EXPECT_EQ(scene()->getChildByName("same"), d);

    // A changed z order counts as a new arrival, so d goes behind a and c. Setting the value that
    // a already has leaves it in its place.
    d->setZOrder(1);
    a->setZOrder(1);
    EXPECT_THAT(scene()->getSubnodes(), ElementsAre(b, a, c, d));
    scene()->removeChildByTag(3);
    scene()->removeChildByName("absent");
    EXPECT_THAT(scene()->getSubnodes(), ElementsAre(b, a, d));
}

TEST_F(NodeTest, TransformsTurnClockwiseAboutTheAnchorAndNest)
{
    Node* const parent = add(Node::create(), {100, 100});
    parent->setContentSize({40, 20});
    parent->setAnchorPoint(kAnchorCenter);
    parent->setRotation(90);
    parent->setScale(2);
    Node* const child = Node::create();
    parent->addChild(child);
    child->setPosition(20, 20);

    // The child sits 10 above the parent's anchor at (20, 10). Doubled, that is 20 up, and a
    // quarter turn clockwise makes it 20 to the right of (100, 100).
    EXPECT_TRUE(isNear(child->toWorld({}), {120, 100})) << "the top edge points to the right";
    EXPECT_TRUE(isNear(child->toLocal({120, 90}), {5, 0}));
    // Scaled, the parent is 80 by 40; turned, it is 40 wide and 80 high about (100, 100). So it
    // spans 80 to 120 across and 60 to 140 up, which holds (100, 135) but not (135, 100).
    EXPECT_TRUE(isNear(parent->getBoundingBox().origin(), {80, 60}));
    EXPECT_TRUE(parent->containsWorldPoint({100, 135}));
    EXPECT_FALSE(parent->containsWorldPoint({135, 100}));
    // A width of zero has no inverse transform, and then no point counts as inside, not even the
    // centre.
    parent->setScaleX(0);
    EXPECT_FALSE(parent->containsWorldPoint({100, 100}));

    Node* const card = Node::create();
    card->setRotationSkewX(30);
    // The skew leans only the y axis: 10 up becomes 10 sin 30° = 5 across and 10 cos 30° = 8.66
    // up, while points on the x axis stay.
    EXPECT_TRUE(isNear(card->toWorld({0, 10}), {5, 8.66f}));
    EXPECT_TRUE(isNear(card->toWorld({10, 0}), {10, 0}));
}

TEST_F(NodeTest, ALayerSitsAtTheOriginAndScalesAboutItsCentre)
{
    ColorLayer* const layer = add(ColorLayer::create({0, 0, 0, 148}));
    EXPECT_EQ(layer->getWorldBounds(), Rect(0, 0, 1280, 720));
    layer->setScale(0.5f);
    // Half of 1280 by 720 is 640 by 360, and centring leaves 320 at each side and 180 above and
    // below.
    EXPECT_EQ(layer->getWorldBounds(), Rect(320, 180, 640, 360));

    layer->setName("popup");
    layer->addChild(Node::create());
    // Initialising again changes the colour and opacity, but keeps the name and the children.
    layer->initWithColor({255, 255, 255, 0});
    EXPECT_EQ(layer->getName(), "popup");
    EXPECT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(layer->getOpacity(), 0);
}

TEST_F(NodeTest, TheWorldKeepsOneSideOfTheDesignSize)
{
    Director& director = Director::instance();
    director.setFrameSize({2340, 1080});
    director.setDesignSize({1280, 720}, Fit::Height);
    // The kept height of 720 gives 2340 / 1080 * 720 = 1560 across. Below, the kept width of 1280
    // gives 1536 / 2048 * 1280 = 960 up.
    EXPECT_EQ(director.getVisibleSize(), Size(1560, 720));
    director.setFrameSize({2048, 1536});
    director.setDesignSize({1280, 720}, Fit::Width);
    EXPECT_EQ(director.getVisibleSize(), Size(1280, 960));
}

} // namespace
} // namespace engine
