/*
 * Taps, holds and drags buttons on a virtual screen and checks their look, their hit area and what
 * they report. The fixture registers a white and a red frame, which stand for off and on, so the
 * state of a radio button can be read back as a pixel colour. Taps are counted in `taps`, and the
 * listener of a radio group appends to `reports`, whose text therefore shows the order of events
 * too. Time moves only when a test steps or advances it.
 */
#include "tests/ui/UiFixture.h"
#include "ui/widgets/IrregularButton.h"
#include "ui/widgets/ManRadioButton.h"
#include "ui/widgets/Press.h"

using namespace engine;

namespace {

constexpr Vec2 kPlace{200, 200};

class Buttons : public UiFixture {
protected:
    Buttons()
    {
        solidFrame({80, 40}, withAlpha(kWhite), "off.png");
        solidFrame({80, 40}, {255, 0, 0}, "on.png");
    }

    Button* addButton(const PressFeedback& feedback)
    {
        // Both looks use the same white frame, so a visible change under the finger can come only
        // from `feedback`.
        Button* const button = add(Button::create("off.png", "off.png", {}, ImageSource::Frame), kPlace);
        onTap(
            button, [this] { ++taps; }, feedback);
        return button;
    }

    /// Three radio buttons, whose group writes "+1" into `reports` for the second being selected and "-1" for cleared.
    CUIManRadioButtonGroup* addRadios(bool checkRadio)
    {
        CUIManRadioButtonGroup* const group = add(CUIManRadioButtonGroup::create());
        group->addEventListener([this](CUIManRadioButton* button, int index, auto) {
            reports += (button->isSelected() ? "+" : "-") + std::to_string(index);
        });
        // The rule is set before the buttons join: a group that must have a selection ends up with
        // button 0 selected, one that may be empty starts with none.
        group->setAllowedNoSelection(checkRadio);
        if (checkRadio)
            group->enableCheckRadio();
        for (int i = 0; i < 3; ++i)
            group->addRadioButton(
                add(CUIManRadioButton::create("off.png", "on.png", "off.png", "on.png", ImageSource::Frame), radio(i)));
        return group;
    }

    // Places are 100 apart for frames 80 wide, so neighbours leave a gap of 20 and a tap hits one
    // button. Index 3 is the free place after the three of a group.
    static Vec2 radio(int index) { return kPlace + Vec2{100 * index, 0}; }

    int taps = 0;
    std::string reports;
};

TEST_F(Buttons, ShowFeedbackWhileHeldAndGoBackToTheirOwnLook)
{
    Button* const button = addButton(press::kGrowAndDarken);
    button->setScale(2);
    button->setColor({200, 100, 0});

    input::touchBegan(kPlace);
    advance(0.15f);
    EXPECT_FLOAT_EQ(button->getScale(), 2.1f);
    EXPECT_EQ(button->getColor(), (Rgb{155, 155, 155}));
    input::touchEnded(kPlace);
    EXPECT_EQ(taps, 1);

    step();
    // This press lands one step after the release, while the button is still shrinking. Taking
    // that half-way scale as the button's own would leave it larger than 2 in the end.
    drag(kPlace, {600, 600});
    advance(0.2f);
    EXPECT_EQ(taps, 1) << "dragging off cancels";
    EXPECT_FLOAT_EQ(button->getScale(), 2) << "a press during the way back must not add up";
    EXPECT_EQ(button->getColor(), (Rgb{200, 100, 0}));
}

TEST_F(Buttons, TakeTheirPressedSizeWithoutMovingWhatIsOnThem)
{
    Button* const button = addButton(press::kCloseCross);
    Node* const caption = Node::create();
    // (40, 20) is the middle of the 80x40 button. Held, the button is 90x90 with its middle at
    // (45, 45), so the caption has to shift by (5, 25) to stay at the same point of the screen.
    caption->setPosition(40, 20);
    button->addChild(caption);

    input::touchBegan(kPlace);
    EXPECT_EQ(button->getContentSize(), Size(90, 90));
    EXPECT_TRUE(isNear(caption->toWorld({}), kPlace));
    input::touchEnded(kPlace);
    EXPECT_EQ(button->getContentSize(), Size(80, 40));
    EXPECT_TRUE(isNear(caption->toWorld({}), kPlace));
}

TEST_F(Buttons, AnIrregularOneTakesTouchesOnlyOnItsVisibleShape)
{
    // Alpha 2 in the top left quarter and alpha 1 in the rest.
    Image shape = Image::filled(40, 40, {255, 255, 255, 1});
    // Walks a 20x20 block inside rows of 40 pixels with 4 bytes each; the 3 picks alpha. For i =
    // 21 that is row 1, column 1, pixel 41, byte 167.
    for (int i = 0; i < 20 * 20; ++i)
        shape.pixels[(i / 20 * 40 + i % 20) * 4 + 3] = 2;
    ASSERT_TRUE(shape.save((folder() / "shape.png").string()));
    IrregularButton* const button = add(IrregularButton::create("shape.png"), kPlace);

    EXPECT_TRUE(button->hitTest(kPlace + Vec2{-10, 10}));
    // These fall on the top right and bottom left quarters, where alpha 1 still counts as
    // invisible, and beside the picture.
    for (const Vec2 offset : {Vec2{10, 10}, Vec2{-10, -10}, Vec2{-30, 10}})
        EXPECT_FALSE(button->hitTest(kPlace + offset)) << offset;

    // The hit test must undo both the stretching by 5 and the mirroring. (20, 20) leads back to
    // (-4, 4) in the picture, inside the alpha 2 quarter, while (-50, 50) leads back to (10, 10),
    // outside it.
    button->setFlippedX(true);
    button->setContentSize({200, 200});
    EXPECT_TRUE(button->hitTest(kPlace + Vec2{20, 20}));
    EXPECT_FALSE(button->hitTest(kPlace + Vec2{-50, 50}));
}

TEST_F(Buttons, IrregularOnesOfOnePictureDecodeItOnceWhileTheyLive)
{
    ASSERT_TRUE(Image::filled(8, 8, {255, 255, 255, 255}).save((folder() / "felt.png").string()));
    int decoded = 0;
    setImageHook([&](std::string&) { ++decoded; });
    IrregularButton* const left = add(IrregularButton::create("felt.png"), kPlace);
    // The first button has to read the picture, so counting starts after it.
    decoded = 0;
    IrregularButton* const right = add(IrregularButton::create("felt.png"), kPlace);
    EXPECT_EQ(decoded, 0);
    EXPECT_TRUE(left->hitTest(kPlace));
    EXPECT_TRUE(right->hitTest(kPlace));

    // Once they are gone, the file is read again: a new picture gives a new shape.
    left->removeFromParent();
    right->removeFromParent();
    step();
    ASSERT_TRUE(Image::filled(8, 8, {255, 255, 255, 0}).save((folder() / "felt.png").string()));
    EXPECT_FALSE(add(IrregularButton::create("felt.png"), kPlace)->hitTest(kPlace));
    EXPECT_EQ(decoded, 1);
}

// With no selection allowed, the old button's clearing is reported before the new one's selection.
// Further taps on the selected button and `ResetAll` are reported as well, and the reset leaves
// index -1.
TEST_F(Buttons, CheckRadiosReportClearingAsWellAsSelecting)
{
    CUIManRadioButtonGroup* const group = addRadios(true);
    tap(radio(0));
    tap(radio(1));
    EXPECT_EQ(std::exchange(reports, ""), "+0-0+1");
    EXPECT_TRUE(isNear(pixelAt(radio(0)), kWhite));
    EXPECT_TRUE(isNear(pixelAt(radio(1)), {255, 0, 0}));

    tap(radio(1));
    EXPECT_EQ(group->getSelectedButtonIndex(), 1);
    tap(radio(1));
    group->ResetAll();
    EXPECT_EQ(reports, "-1+1-1");
    EXPECT_EQ(group->getSelectedButtonIndex(), -1);
}

// Here neither the initial selection of button 0, a tap on it, nor its clearing is reported, and
// index 3 is ignored as out of range. Removing the selected button hands the selection to button
// 0, again without a report.
TEST_F(Buttons, PlainRadiosAlwaysKeepOneSelected)
{
    CUIManRadioButtonGroup* const group = addRadios(false);
    EXPECT_EQ(group->getSelectedButtonIndex(), 0);
    tap(radio(0));
    tap(radio(2));
    group->setSelectedButton(3);
    EXPECT_EQ(reports, "+2");

    group->removeRadioButton(group->getRadioButtonByIndex(2));
    EXPECT_TRUE(group->getRadioButtonByIndex(0)->isSelected());

    group->removeFromParent();
    step();
    tap(radio(1));
    EXPECT_EQ(reports, "+2") << "the buttons outlive their group";
}

// The copy is not in the group's list, so it is reported with index -1: "+1", then "-1" for
// clearing button 1, then "+-1" for the copy. Once the group is gone, a tap on the copy must reach
// no listener.
TEST_F(Buttons, ACopiedRadioReportsToTheSameGroupForAsLongAsThatLives)
{
    CUIManRadioButtonGroup* const group = addRadios(true);
    add(group->getRadioButtonByIndex(0)->clone(), radio(3));
    tap(radio(1));
    EXPECT_EQ(group->clone()->getSelectedButtonIndex(), 1);
    tap(radio(3));
    EXPECT_EQ(reports, "+1-1+-1");

    group->removeFromParent();
    step();
    tap(radio(3));
    EXPECT_EQ(reports, "+1-1+-1");
}

} // namespace
