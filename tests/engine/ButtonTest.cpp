/*
 * Sends touches at places on the screen to buttons and related widgets, and compares the events
 * heard, the pixels drawn and the values reported. A touch goes through input to the topmost
 * widget that takes it, so several tests lay one widget over another to see which of them hears
 * it. Changes made by code are set beside changes made by the finger, since most of them must stay
 * silent. Widgets are also disabled, hidden or removed during a touch.
 */
#include "tests/engine/WidgetFixture.h"

#include "support/Missing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace engine {
namespace {

using ButtonTest = WidgetFixture;

// Centre of the widgets under test; the red picture reaches 50 to either side of it and 25 up and
// down.
constexpr Vec2 kPlace{300, 300};

TEST_F(ButtonTest, DraggingOffCancelsAndDraggingBackDoesNot)
{
    add(newButton(), kPlace);
    input::touchBegan(kPlace);
    EXPECT_TRUE(isNear(pixelAt(kPlace + Vec2{40, 0}), kGreen));
    input::touchMoved({600, 300});
    EXPECT_TRUE(isNear(pixelAt(kPlace), kRed));
    input::touchEnded({600, 300});
    EXPECT_EQ(takeHeard(), kCancelled);

    input::touchBegan(kPlace);
    input::touchMoved({600, 300});
    // Only the place where the finger lifts decides, so leaving the button on the way does not
    // spoil the tap.
    input::touchMoved({310, 300});
    input::touchEnded({310, 300});
    EXPECT_EQ(takeHeard(), kTapped);

    input::touchBegan(kPlace);
    input::touchCancelled();
    EXPECT_EQ(takeHeard(), kCancelled);
}

TEST_F(ButtonTest, ASilentTransparentButtonSwallowsUnlessDisabledOrHidden)
{
    add(newButton(), kPlace);
    Node* holder = add(Node::create(), kPlace);
    // It has no callback and is fully transparent, yet it takes the tap from the button below. The
    // image above it takes no touches.
    Button* cover = Button::create("red", "", "", ImageSource::Frame);
    holder->addChild(cover);
    holder->addChild(ImageView::create("red", ImageSource::Frame));
    cover->setOpacity(0);
    tap(kPlace);
    EXPECT_THAT(takeHeard(), IsEmpty());

    cover->setEnabled(false);
    tap(kPlace);
    EXPECT_EQ(takeHeard(), kTapped);

    cover->setEnabled(true);
    // Hides the parent, not the cover itself: a widget under a hidden node must let touches
    // through too.
    holder->setVisible(false);
    tap(kPlace);
    EXPECT_EQ(takeHeard(), kTapped);
}

TEST_F(ButtonTest, ATouchThatBeginsWhileTheButtonIgnoresTouchesIsSwallowedWhole)
{
    add(newButton(), kPlace);
    Button* button = add(newButton(), kPlace);
    const auto calls = std::make_shared<int>(0);
    button->setTouchCallback([calls](Widget*, TouchEvent) { ++*calls; });
    button->ignoreTouchesUntil(support::Clock::ticks() + std::chrono::milliseconds(400));
    EXPECT_TRUE(button->isIgnoringTouches());

    tap(kPlace);
    input::touchBegan(kPlace);
    EXPECT_TRUE(isNear(pixelAt(kPlace), kRed));
    // The 400 milliseconds run out while the finger is down. The end is still swallowed, because
    // the touch began too early and a handler must not hear an end without its beginning.
    clock().advance(std::chrono::milliseconds(500));
    input::touchEnded(kPlace);
    EXPECT_EQ(*calls, 0);
    EXPECT_THAT(takeHeard(), IsEmpty());

    EXPECT_FALSE(button->isIgnoringTouches());
    tap(kPlace);
    // One for the beginning and one for the end of the tap.
    EXPECT_EQ(*calls, 2);
}

TEST_F(ButtonTest, AButtonDisabledOrHiddenUnderTheFingerDoesNotAct)
{
    Button* button = add(newButton(), kPlace);
    input::touchBegan(kPlace);
    // The finger is already down, so the end has to arrive as a cancellation, not as a tap.
    button->setEnabled(false);
    input::touchEnded(kPlace);
    EXPECT_EQ(takeHeard(), kCancelled);
    // A disabled button is drawn darker than the plain red.
    EXPECT_LT(pixelAt(kPlace).r, 200);

    button->setEnabled(true);
    input::touchBegan(kPlace);
    button->setVisible(false);
    input::touchEnded(kPlace);
    EXPECT_EQ(takeHeard(), kCancelled);
}

TEST_F(ButtonTest, AHandlerMayDropItselfAndRemoveItsButton)
{
    for (const TouchEvent moment : {TouchEvent::Began, TouchEvent::Ended}) {
        const auto calls = std::make_shared<int>(0);
        add(newButton(), kPlace)->setTouchCallback([calls, moment](Widget* sender, TouchEvent event) {
            if (event != moment)
                return;
            // This replaces the handler while it runs. The count that follows uses its captured
            // pointer, so the button must keep the old handler alive until it returns.
            sender->setTouchCallback({});
            sender->removeFromParent();
            ++*calls;
        });
        step();
        // When the button goes at the beginning, the move and the end that follow find no
        // receiver, and the count stays at 1.
        drag(kPlace, kPlace + Vec2{5, 0});
        step();
        EXPECT_EQ(*calls, 1);
        EXPECT_THAT(scene()->getChildren(), IsEmpty());
    }
}

TEST_F(ButtonTest, HasThePicturesSizeUntilGivenOne)
{
    Button* button = newButton();
    button->setPictures("green", "", "", ImageSource::Frame);
    EXPECT_EQ(button->getContentSize(), Size(20, 20));
    // An explicit size stops the button from following its picture, until setSizedByPicture turns
    // that on again and gives red's 100 by 50.
    button->setContentSize({200, 80});
    button->setPictures("red", "", "", ImageSource::Frame);
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    button->setSizedByPicture(true);
    EXPECT_EQ(button->getContentSize(), Size(100, 50));
}

TEST_F(ButtonTest, ALongTitleShrinksToFitAndIsNoChild)
{
    Button* button = newButton();
    button->setTitle("Change table");
    // The title must survive this, and the label is read right after it.
    button->removeAllChildren();
    const Label* title = button->getTitleLabel();
    EXPECT_LT(title->getContentSize().width, 100);
    EXPECT_LT(title->getShownFontSize(), title->getFontSize());

    // With room enough the title returns to its full size: shrinking changes the shown size and
    // leaves the font size as it was set.
    button->setContentSize({400, 50});
    EXPECT_EQ(title->getShownFontSize(), title->getFontSize());
    EXPECT_TRUE(isNear(title->getWorldBounds().center(), button->getWorldBounds().center()));
}

TEST_F(ButtonTest, AMissingPictureGivesNoWidgetAndIsReported)
{
    support::takeMissing();
    // A button without a picture is allowed, unlike one whose picture cannot be found, so nothing
    // is reported.
    EXPECT_NE(Button::create(), nullptr);
    EXPECT_THAT(support::takeMissing(), IsEmpty());
    EXPECT_EQ(Button::create("absent.png"), nullptr);
    EXPECT_EQ(ImageView::create("absent", ImageSource::Frame), nullptr);
    EXPECT_EQ(CheckButton::create({.background = "absent.png"}), nullptr);
    EXPECT_EQ(EditBox::create({100, 40}, "absent.png"), nullptr);
    EXPECT_THAT(support::takeMissing(), testing::Not(IsEmpty()));
}

TEST_F(ButtonTest, ATapTogglesACheckButtonAndItsMark)
{
    auto* box = add(CheckButton::create({.background = "red", .mark = "green"}, ImageSource::Frame), kPlace);
    std::vector<bool> reports;
    box->setSelectCallback([&](CheckButton*, bool selected) { reports.push_back(selected); });
    tap(box);
    EXPECT_TRUE(isNear(pixelAt(kPlace), kGreen));
    tap(box);
    EXPECT_TRUE(isNear(pixelAt(kPlace), kRed));
    // Set by code, so the callback stays silent and the list ends with the second tap.
    box->setSelected(true);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(ButtonTest, ARadioGroupReportsTapsAndSelectionsByCodeButNotItsFirstButton)
{
    RadioGroup* group = add(RadioGroup::create());
    std::vector<int> reports;
    group->setSelectCallback([&](RadioButton*, int index) { reports.push_back(index); });
    // The buttons are children of the scene, not of the group. The first one added becomes
    // selected without a report.
    for (const int x : {100, 300, 500})
        group->addButton(add(RadioButton::create({.background = "red"}, ImageSource::Frame), {x, 100}));
    EXPECT_TRUE(group->getButton(0)->isSelected());

    tap(group->getButton(2));
    // Already selected, so it reports nothing.
    tap(group->getButton(2));
    EXPECT_FALSE(group->getButton(0)->isSelected());
    group->select(1);
    // There is no fourth button, and the call changes nothing.
    group->select(3);
    group->selectSilently(0);
    EXPECT_THAT(reports, ElementsAre(2, 1));

    RadioButton* orphan = group->getButton(1);
    // The buttons outlive their group and must not call it any more when tapped.
    group->removeFromParent();
    step();
    tap(orphan);
    EXPECT_TRUE(orphan->isSelected());
}

TEST_F(ButtonTest, AnUprightSliderFollowsTheFingerAndIsSilentWhenSet)
{
    Slider* slider = add(Slider::create(), kPlace);
    slider->setBarPicture("red", ImageSource::Frame);
    slider->setProgressPicture("green", ImageSource::Frame);
    slider->setBallPictures("green", "", ImageSource::Frame);
    slider->setContentSize({200, 10});
    // The bar now runs from 200 at the empty end to 400 at the full end, so 25 percent lies at
    // 250. Green at 220 and red at 280 are on either side of it.
    slider->setRotation(-90);
    std::vector<int> reports;
    slider->setSlideCallback([&](Slider* sender, SliderEvent event) {
        if (event == SliderEvent::PercentChanged)
            reports.push_back(sender->getPercent());
    });

    slider->setPercent(25);
    EXPECT_TRUE(isNear(pixelAt({300, 220}), kGreen));
    EXPECT_TRUE(isNear(pixelAt({300, 280}), kRed));
    // Eight beside the middle is outside the bar, which is 10 thick, but within the ball of 20.
    input::touchBegan({308, 250}); // on the ball, beside the bar
    // The first place gives 50, as only the position along the bar counts. The second gives 50
    // again and is not reported, and the last two lie beyond the ends and are held to 100 and 0.
    for (const Vec2 place : {Vec2{500, 300}, Vec2{300, 300}, Vec2{300, 700}, Vec2{300, 0}})
        input::touchMoved(place);
    input::touchEnded({300, 0});
    EXPECT_THAT(reports, ElementsAre(50, 100, 0));
}

} // namespace
} // namespace engine
