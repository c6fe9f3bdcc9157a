/*
 * Plays touches, typing and edit keys into a text field and compares its stored text, its shown
 * text and its pixels with what is expected. The fixture is the field's own delegate and appends a
 * word to one list for each callback, so a test can check the order of callbacks as well as their
 * number. A tap on the box gives it the keyboard, which is why typing follows a tap in these
 * tests.
 */
#include "tests/engine/WidgetFixture.h"

using testing::ElementsAre;

namespace engine {
namespace {

class EditBoxTest : public WidgetFixture, public EditBoxDelegate {
protected:
    // `box` has its initialiser at its declaration, so it is already in the scene when this body
    // runs.
    EditBoxTest() { box->setDelegate(this); }

    void editBoxEditingDidBegin(EditBox*) override { calls.emplace_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.emplace_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("text " + text); }
    void editBoxReturn(EditBox*) override { calls.emplace_back("return"); }

    // Centred on (400, 400), the box covers x from 250 to 550. The taps and pixel ranges below
    // rely on these edges.
    EditBox* box = add(EditBox::create({300, 50}), {400, 400});
    std::vector<std::string> calls;
};

TEST_F(EditBoxTest, EditsByCharactersNotBytes)
{
    box->setMaxLength(4);
    tap(box);
    // The line break and the stray byte are dropped, and the rest arrives as one change: "a德州".
    input::typeText("a德\n\xff州");
    input::pressEditKey(EditKey::Left);
    input::pressEditKey(EditKey::Backspace);
    // Left and Backspace have removed 德 and left the caret after "a". With two of the four places
    // taken, just the first two characters fit, and they go in before 州.
    input::typeText("ệก-too much");
    // The box is full, so this makes no callback. Backspace at the very start makes none either,
    // while Delete there removes the "a".
    input::typeText("!");
    input::pressEditKey(EditKey::Home);
    input::pressEditKey(EditKey::Backspace);
    input::pressEditKey(EditKey::Delete);
    input::pressEditKey(EditKey::Enter);
    EXPECT_THAT(calls, ElementsAre("begin", "text a德州", "text a州", "text aệก州", "text ệก州", "end", "return"));
    EXPECT_FALSE(input::typeText("late"));
}

TEST_F(EditBoxTest, ModesFilterWhatIsTyped)
{
    tap(box);
    // From "+86-x 1.2" the numeric mode keeps the digits alone, and the phone mode keeps the plus
    // and the hyphen too. Both drop the letter, the space and the point.
    for (const auto& [mode, kept] : {std::pair{InputMode::Numeric, "8612"}, {InputMode::PhoneNumber, "+86-12"}}) {
        box->setText("");
        box->setInputMode(mode);
        input::typeText("+86-x 1.2");
        EXPECT_EQ(box->getText(), kept);
    }
}

TEST_F(EditBoxTest, APasswordIsNeverShown)
{
    box->setPlaceholder("Password");
    box->setPassword(true);
    EXPECT_EQ(box->getShownText(), "Password");
    tap(box);
    input::typeText("a密");
    // Half-composed letters would give the password away, so they add nothing to the two dots of
    // the committed characters.
    input::composeText("ma");
    EXPECT_EQ(box->getShownText(), "••");
    EXPECT_EQ(box->getText(), "a密");
}

TEST_F(EditBoxTest, ComposedTextShowsButCountsOnlyOnceCommitted)
{
    tap(box);
    input::composeText("ni");
    EXPECT_EQ(box->getShownText(), "ni");
    EXPECT_EQ(box->getText(), "");
    input::typeText("你");
    input::composeText("hao");
    // The back key ends editing and drops "hao", which was never committed and so causes no text
    // callback.
    input::pressBack();
    EXPECT_EQ(box->getShownText(), "你");
    EXPECT_THAT(calls, ElementsAre("begin", "text 你", "end"));
}

TEST_F(EditBoxTest, ASecondTapPlacesTheCaret)
{
    box->setText("bc");
    // The first tap just starts editing, with the caret at the end wherever it lands, so "d" gives
    // "bcd". The same tap during editing moves the caret to the left edge, and "a" goes in front.
    tap({252, 400});
    input::typeText("d");
    tap({252, 400});
    input::typeText("a");
    EXPECT_EQ(box->getText(), "abcd");
}

TEST_F(EditBoxTest, ALongTextStaysInsideTheBox)
{
    tap(box);
    input::typeText(std::string(60, 'M'));
    const auto hasInk = [&](int from, int to) {
        bool found = false;
        for (int x = from; x < to && !found; ++x)
            found = pixelAt({x, 400}) != kBlack;
        return found;
    };
    // Sixty wide letters are far longer than the box. The text has to scroll until its end shows
    // near the right edge, with nothing drawn past either side.
    EXPECT_FALSE(hasInk(220, 249));
    EXPECT_TRUE(hasInk(510, 535));
    EXPECT_FALSE(hasInk(551, 580));
}

TEST_F(EditBoxTest, ATapOnAButtonEndsEditingBeforeTheButtonActs)
{
    Button* send = add(newButton(), {800, 400});
    send->setTouchCallback([this](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended)
            calls.emplace_back("send");
    });
    tap(box);
    tap(send);
    EXPECT_THAT(calls, ElementsAre("begin", "end", "send"));
}

TEST_F(EditBoxTest, ARemovedBoxGivesUpTheKeyboardSilently)
{
    tap(box);
    box->removeFromParent();
    EXPECT_FALSE(input::typeText("x"));
    // Neither a later frame nor a tap elsewhere may bring a late "end" from the removed box.
    step();
    tap({10, 10});
    EXPECT_THAT(calls, ElementsAre("begin"));
}

} // namespace
} // namespace engine
