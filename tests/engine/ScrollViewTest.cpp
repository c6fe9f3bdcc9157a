/*
 * Sends touches, wheel turns and scroll calls to list, page and plain scroll views on a scene,
 * then checks offsets, world bounds and what the buttons heard. The views share one place and
 * size, so the literal coordinates in the tests depend on addView. World y grows upwards while an
 * offset of 0 shows the top, so a finger moving up raises the offset.
 */
#include "tests/engine/WidgetFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace engine {
namespace {

class ScrollViewTest : public WidgetFixture {
protected:
    /// Covers x from 100 to 400 and y from 200 to 400.
    template <class View>
    View* addView()
    {
        View* view = add(View::create(), {100, 200});
        view->setContentSize({300, 200});
        return view;
    }

    /// Twenty buttons, of which four show.
    ListView* addList()
    {
        auto* list = addView<ListView>();
        for (int row = 0; row < 20; ++row)
            list->addChild(newButton());
        return list;
    }

    PageView* addPages()
    {
        auto* view = addView<PageView>();
        for (int i = 0; i < 4; ++i) {
            Panel* page = Panel::create();
            page->setContentSize({300, 170});
            view->addChild(page);
        }
        view->setTurnCallback([this](PageView* sender) { turns.push_back(sender->getCurrentPage()); });
        return view;
    }

    /// A drag whose finger rests before it lifts.
    void dragAndHold(Vec2 from, Vec2 to)
    {
        input::touchBegan(from);
        input::touchMoved(to);
        // The pause lets the finger's speed die away, so lifting it starts no fling.
        advance(0.5f);
        input::touchEnded(to);
    }

    std::vector<int> turns;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndGoesBackThereWithANewInnerSize)
{
    auto* view = addView<ScrollView>();
    view->setInnerSize({100, 500});
    // The inner width is raised to the view's 300, while the height may exceed it.
    EXPECT_EQ(view->getInnerSize(), Size(300, 500));
    Node* corner = Node::create();
    corner->setPosition(0, 500);
    view->addChild(corner);
    EXPECT_TRUE(isNear(corner->toWorld({}), {100, 400}));

    // Clamped to 500 - 200 = 300, which lifts the corner from 400 to 700.
    view->scrollTo({0, 1000});
    EXPECT_TRUE(isNear(corner->toWorld({}), {100, 700}));
    view->setInnerSize({300, 600});
    EXPECT_EQ(view->getOffset(), Vec2());
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsNeitherDrawnNorTouched)
{
    ListView* list = addList();
    EXPECT_TRUE(isNear(pixelAt({150, 210}), kRed));
    EXPECT_TRUE(isNear(pixelAt({150, 190}), kBlack));
    // The fifth row lies here, from 150 to 200, just below the view.
    tap({150, 190});
    EXPECT_THAT(takeHeard(), IsEmpty());

    const Node* last = list->getChildren().back();
    list->reveal(last);
    tap(last);
    EXPECT_EQ(takeHeard(), kTapped);
}

TEST_F(ScrollViewTest, ScrollingCancelsTheButtonButATremblingTapDoesNot)
{
    ListView* list = addList();
    // The finger moves 30 sideways but only 5 along the scroll direction, and it stays on the
    // button.
    drag({150, 220}, {180, 225});
    EXPECT_EQ(takeHeard(), kTapped);
    EXPECT_EQ(list->getOffset(), Vec2());

    dragAndHold({150, 220}, {150, 300});
    advance(1);
    EXPECT_EQ(takeHeard(), kCancelled);
    EXPECT_TRUE(isNear(list->getOffset(), {0, 80}));
}

TEST_F(ScrollViewTest, AFlingCoastsUntilAFingerCatchesIt)
{
    ListView* list = addList();
    drag({350, 220}, {350, 380});
    step(3);
    const float caught = list->getOffset().y;
    // The finger covered only 160, so the rest is coasting. At x = 350 it touches no button, as
    // those end at 200.
    EXPECT_GT(caught, 200);
    tap({350, 300});
    advance(1);
    EXPECT_EQ(list->getOffset().y, caught);
}

TEST_F(ScrollViewTest, SpringsBackEvenIfTheDraggedRowIsRemoved)
{
    ListView* list = addList();
    list->setBounces(true);
    input::touchBegan({150, 380});
    input::touchMoved({150, 280});
    EXPECT_LT(list->getOffset().y, 0);
    // The removed row is the one under the finger, yet the list must still learn that the touch
    // ended, or it would stay stretched.
    list->removeChild(list->getChildren().front());
    list->addChild(newButton());
    input::touchEnded({150, 280});
    advance(1);
    EXPECT_EQ(list->getOffset(), Vec2());
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ScrollViewTest, TheWheelScrollsTheListUnderThePointerInItsOwnDirection)
{
    ListView* list = addList();
    input::wheel({600, 300}, {0, -1});
    advance(1);
    EXPECT_EQ(list->getOffset(), Vec2());

    input::wheel({150, 300}, {0, -1});
    advance(1);
    EXPECT_GT(list->getOffset().y, 0);

    list->setDirection(ScrollDirection::Horizontal);
    input::wheel({150, 380}, {0, -100});
    advance(1);
    // A vertical wheel drives the horizontal list too, and stops at the end: 20 * 100 - 300 =
    // 1700.
    EXPECT_EQ(list->getOffset(), Vec2(1700, 0));
}

TEST_F(ScrollViewTest, AListFollowsItemsThatGrowOrLeave)
{
    ListView* list = addList();
    Node* first = list->getChildren()[0];
    const Node* second = list->getChildren()[1];
    first->setContentSize({100, 120});
    step();
    // The first row now fills 280 to 400, so the second starts at 280 - 50 = 230. Once the first
    // has left, the second moves up to 350 without another step.
    EXPECT_EQ(second->getWorldBounds(), Rect(100, 230, 100, 50));
    first->removeFromParent();
    EXPECT_EQ(second->getWorldBounds(), Rect(100, 350, 100, 50));

    list->scrollTo({0, 500});
    list->removeAllChildren();
    EXPECT_EQ(list->getOffset(), Vec2());
}

TEST_F(ScrollViewTest, APageViewReportsOnlyWhereItSettles)
{
    PageView* view = addPages();
    // Page 7 is clamped to the last index, 3. The pages passed on the way are not reported.
    view->scrollToPage(7);
    step(2);
    EXPECT_THAT(turns, IsEmpty());
    advance(1);
    EXPECT_THAT(turns, ElementsAre(3));
    EXPECT_EQ(view->getChildren()[3]->getWorldBounds(), Rect(100, 230, 300, 170));
}

TEST_F(ScrollViewTest, APageTurnsOnAFlickALongDragOrTheWheel)
{
    PageView* view = addPages();
    // A held drag of 60 out of 300 falls back to page 0, which is reported as well. The same 60
    // without the pause turns to page 1, a held drag of 200 to page 2, and the wheel goes back to
    // page 1. Each advance lets the view settle before the next gesture.
    dragAndHold({350, 300}, {290, 300});
    advance(1);
    drag({350, 300}, {290, 300}, 3);
    advance(1);
    dragAndHold({350, 300}, {150, 300});
    advance(1);
    input::wheel({200, 300}, {0, 1});
    advance(1);
    EXPECT_THAT(turns, ElementsAre(0, 1, 2, 1));
    EXPECT_EQ(view->getOffset(), Vec2(300, 0));
}

} // namespace
} // namespace engine
