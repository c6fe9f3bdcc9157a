/*
 * Checks the short time after a change on screen in which taps are ignored, because they were
 * aimed at what was there before. The first test asks the rule itself with plain durations, and
 * the second opens a panel and taps its button under a clock that it moves by hand.
 */
#include "ui/widgets/TapGrace.h"
#include "engine/widgets/Button.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/Press.h"

using namespace engine;
using namespace std::chrono_literals;
using support::Clock;

TEST(TapGrace, ATapSoonAfterASwapWasMeantForWhatStoodThere)
{
    constexpr Clock::Duration kSwap = 10s;
    const struct {
        const char* story;
        // Empty when nothing was swapped, in which case a tap is taken at once. A moment before
        // the clock's zero, such as 10 - 20 = -10 seconds, is still a real swap, only long past.
        std::optional<Clock::Duration> swapped;
        Clock::Duration tap;
        bool taken;
    } cases[] = {
        {"as the buttons appear", kSwap, kSwap, false},
        {"while they slide in", kSwap, kSwap + 300ms, false},
        {"once the player has seen them", kSwap, kSwap + 400ms, true},
        {"choices that left before a raise popup, long ago", kSwap - 20s, kSwap, true},
        {"no choices before the buttons", std::nullopt, kSwap, true},
    };
    // `tapsFrom` gives the first moment at which taps count, and that moment is included: 300 ms
    // is too early, 400 ms is enough.
    for (const auto& each : cases)
        EXPECT_EQ(each.tap >= tapsFrom(each.swapped), each.taken) << each.story;
}

namespace {

constexpr Vec2 kPlace{200, 200};

class TapGraceOfAPanel : public UiFixture {
protected:
    TapGraceOfAPanel() { solidFrame({80, 40}, withAlpha(kWhite), "send.png"); }

    /// A panel with a sending button at the place, nested as a popup's are.
    Node* addPanel()
    {
        Node* const panel = add(Node::create());
        // The extra level makes sure that buttons deeper than the panel's direct children are
        // covered.
        Node* const holder = Node::create();
        panel->addChild(holder);
        Button* const send = Button::create("send.png", "send.png", {}, ImageSource::Frame);
        send->setPosition(kPlace);
        onTap(send, [this] { ++sent; });
        holder->addChild(send);
        return panel;
    }

    int sent = 0;
};

} // namespace

TEST_F(TapGraceOfAPanel, TheRestOfADoubleClickThatOpenedItDoesNothing)
{
    Node* const panel = addPanel();
    ignoreTapsAfterOpening(panel);

    clock().advance(120ms);
    tap(kPlace);
    EXPECT_EQ(sent, 0) << "the second click of a double click";

    // This brings the time since opening to 520 ms, beyond the grace.
    clock().advance(400ms);
    tap(kPlace);
    EXPECT_EQ(sent, 1) << "a deliberate tap";
}
