// What a player does with the screen, and what a script can say about it.

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "tests/driver/Legibility.h"
#include "tests/driver/NodeQuery.h"
#include "tests/driver/Steps.h"

#include <fmt/ranges.h>

namespace driver {
namespace {

using engine::Director;
using engine::Vec2;

/// More than any field takes.
constexpr int kLongestText = 512;

void wait(Stage& stage, const Arguments& args)
{
    // Runs whole frames, so the pause is rounded up to the end of the frame in which the time runs
    // out.
    stage.wait(args.number(0));
}

void waitFor(Stage& stage, const Arguments& args)
{
    // The optional second argument replaces the default patience, so "wait-for shop 20" allows 20
    // seconds. A node that is already there passes without a frame being run.
    if (!stage.waitUntil([&] { return findNode(args[0]) != nullptr; }, args.numberOr(1, Stage::kPatience)))
        fail("{} did not appear", args[0]);
}

void waitGone(Stage& stage, const Arguments& args)
{
    if (!stage.waitUntil([&] { return !findNode(args[0]); }, args.numberOr(1, Stage::kPatience)))
        fail("{} is still shown", args[0]);
}

void expectAbsent(Stage& stage, const Arguments& args)
{
    // With the default of 0 seconds this is a single look at the screen as it stands. With a time,
    // the step keeps watching and fails as soon as the node turns up, so here running out of time
    // is the success.
    if (stage.waitUntil([&] { return findNode(args[0]) != nullptr; }, args.numberOr(1, 0)))
        fail("{} is shown", args[0]);
}

/// At once: a control that has been switched off too late would pass a check that waited.
void expectDisabled(Stage&, const Arguments& args)
{
    const auto* control = dynamic_cast<const engine::Widget*>(findNode(args[0]));
    // A null from findNode stays null through the cast, so a missing node and one of another type
    // end in the same message.
    if (!control)
        fail("{} is not a control that is shown", args[0]);
    if (control->isEnabled())
        fail("{} is enabled", args[0]);
}

void expectCount(Stage& stage, const Arguments& args)
{
    // An expected count of 0 can pass on the first look, before anything that is still opening has
    // had a frame to appear.
    if (!stage.waitUntil([&] { return std::ssize(findNodes(args[0])) == args.integer(1); }))
        fail("{} are shown", findNodes(args[0]).size());
}

void expectAt(Stage& stage, const Arguments& args)
{
    const Vec2 point(args.number(1), args.number(2));
    const auto coversPoint = [point](const engine::Node* node) { return node->containsWorldPoint(point); };
    // One look, without waiting. It is enough that one of the matching nodes covers the point.
    if (!stage.waitUntil([&] { return std::ranges::any_of(findNodes(args[0]), coversPoint); }, 0))
        fail("{} is not there", args[0]);
}

/// Waits for the text of the node in the first argument to pass a test.
void awaitText(Stage& stage, const Arguments& args, const std::function<bool(const std::string&)>& isRight)
{
    // Set anew by each check. waitUntil gives up right after a check and runs no further frame, so
    // afterwards this still tells an absent node from one with the wrong text, and can be read for
    // the message.
    const engine::Node* node = nullptr;
    if (stage.waitUntil([&] { return (node = findNode(args[0])) && isRight(shownText(*node)); }))
        return;
    if (!node)
        fail("{} did not appear", args[0]);
    fail("it shows \"{}\"", shownText(*node));
}

void expectText(Stage& stage, const Arguments& args)
{
    awaitText(stage, args, [&](const std::string& text) { return text == args.rest(1); });
}

void expectContains(Stage& stage, const Arguments& args)
{
    awaitText(stage, args, [&](const std::string& text) { return text.find(args.rest(1)) != std::string::npos; });
}

// Searches the node and then its subtree, depth first. A hidden child is skipped with everything
// below it, but the visibility of the node passed in is left to the caller.
bool showsPicture(const engine::Node& node, const std::string& pathPart)
{
    const auto* const sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->getTexture() && sprite->getTexture()->getPath().find(pathPart) != std::string::npos)
        return true;
    return std::ranges::any_of(node.getChildren(),
                               [&](const auto& child) { return child->isVisible() && showsPicture(*child, pathPart); });
}

void expectPicture(Stage& stage, const Arguments& args)
{
    const auto isShown = [&] {
        return std::ranges::any_of(findNodes(args[0]), [&](const auto* node) { return showsPicture(*node, args[1]); });
    };
    if (!stage.waitUntil(isShown))
        fail("{} does not show {}", args[0], args[1]);
}

void expectEqual(Stage&, const Arguments& args)
{
    if (args[0] != args.rest(1))
        fail("\"{}\" is not \"{}\"", args[0], args.rest(1));
}

void remember(Stage& stage, const Arguments& args)
{
    // The text is read once reach has found the node at rest. A name used before gets the new
    // value.
    stage.variables[args[0]] = shownText(stage.reach(args[1]));
}

void tap(Stage& stage, const Arguments& args)
{
    // A number in first place means a pair of coordinates, tapped as given. Anything else is a
    // selector, and reach waits until that node can be tapped.
    stage.tap(args.isNumber(0) ? Vec2(args.number(0), args.number(1)) : stage.reach(args[0]).getWorldBounds().center());
}

/// The second click lands where the first did, whatever the first has opened or moved there in between.
void doubleTap(Stage& stage, const Arguments& args)
{
    constexpr double kDoubleClickGap = 0.1;
    const bool isPoint = args.isNumber(0);
    const Vec2 place = isPoint ? Vec2(args.number(0), args.number(1)) : stage.reach(args[0]).getWorldBounds().center();
    stage.tap(place);
    // The optional gap follows the place, which takes two arguments as a point and one as a
    // selector: "double-tap 100 200 0.3" has it at index 2, "double-tap ok 0.3" at index 1. It
    // comes on top of the two frames that each tap runs.
    stage.wait(args.numberOr(isPoint ? 2 : 1, kDoubleClickGap));
    stage.tap(place);
}

void tapIfShown(Stage& stage, const Arguments& args)
{
    // Only absence is forgiven. Once the node has been seen, tap goes through reach and fails the
    // step if the node cannot be tapped.
    if (stage.waitUntil([&] { return findNode(args[0]) != nullptr; }, args.numberOr(1, 0)))
        tap(stage, args);
}

void drag(Stage& stage, const Arguments& args)
{
    // Four numbers are two absolute points, while a selector is followed by an offset: "drag 100
    // 200 100 500" ends at (100, 500), and "drag list 0 300" ends 300 units along y from the
    // centre of the node.
    if (args.isNumber(0)) {
        stage.drag({args.number(0), args.number(1)}, {args.number(2), args.number(3)});
        return;
    }
    const Vec2 from = stage.reach(args[0]).getWorldBounds().center();
    stage.drag(from, from + Vec2(args.number(1), args.number(2)));
}

void type(Stage& stage, const Arguments& args)
{
    if (!engine::input::typeText(args.rest(0)))
        fail("no field is being edited");
    // Gives the game one frame with the new text before the next step looks at it.
    stage.frame();
}

void enter(Stage& stage, const Arguments&)
{
    if (!engine::input::pressEditKey(engine::EditKey::Enter))
        fail("no field is being edited");
    stage.frame();
}

void fill(Stage& stage, const Arguments& args)
{
    tap(stage, args);
    // Backspace removes what stands before the cursor, so the cursor has to be at the end for the
    // loop to empty the field. The results of these key presses are ignored: if the tap opened no
    // field, typeText below reports it.
    engine::input::pressEditKey(engine::EditKey::End);
    for (int i = 0; i < kLongestText; ++i)
        engine::input::pressEditKey(engine::EditKey::Backspace);
    if (!engine::input::typeText(args.rest(1)))
        fail("tapping {} did not start editing", args[0]);
    stage.frame();
}

void back(Stage& stage, const Arguments&)
{
    // Starts the game if no earlier step has, since the input below goes straight to the engine
    // and not through the stage.
    stage.game();
    engine::input::pressBack();
    stage.frame();
}

void saveScreen(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    if (!Director::instance().captureScreen().save(file))
        fail("cannot save {}", file.string());
}

void shot(Stage& stage, const Arguments& args)
{
    stage.game();
    // The absolute path gives saveScreen a parent folder to create, even for a bare name such as
    // "a.png".
    saveScreen(std::filesystem::absolute(args[0]));
}

void inspect(Stage& stage, const Arguments& args)
{
    constexpr double kSettleSeconds = 0.6;

    stage.wait(args.numberOr(1, kSettleSeconds));
    // The picture is saved before the labels are judged, so a failing screen can still be looked
    // at in the gallery.
    if (const std::filesystem::path& gallery = stage.options().gallery; !gallery.empty())
        saveScreen(gallery / (args[0] + ".png"));
    const std::vector<std::string> faults = illegibleLabels(*Director::instance().getRunningScene());
    if (!faults.empty())
        fail("{}", fmt::join(faults, "\n            "));
}

void tree(Stage& stage, const Arguments& args)
{
    stage.game();
    // With a selector only that node's tree is printed, after reach has waited for it. Without one
    // it is the whole running scene.
    fmt::print("{}", describeTree(args.size() > 0 ? &stage.reach(args[0]) : Director::instance().getRunningScene()));
}

} // namespace

// The functions above are local, so this table is the way to them from outside. Its keys are the
// words scripts use, and a renamed key breaks the scripts that have it.
Steps screenSteps()
{
    return {
        {"back", back},
        {"double-tap", doubleTap},
        {"drag", drag},
        {"enter", enter},
        {"expect-absent", expectAbsent},
        {"expect-at", expectAt},
        {"expect-contains", expectContains},
        {"expect-count", expectCount},
        {"expect-disabled", expectDisabled},
        {"expect-equal", expectEqual},
        {"expect-picture", expectPicture},
        {"expect-text", expectText},
        {"fill", fill},
        {"inspect", inspect},
        {"remember", remember},
        {"shot", shot},
        {"tap", tap},
        {"tap-if-shown", tapIfShown},
        {"tree", tree},
        {"type", type},
        {"wait", wait},
        {"wait-for", waitFor},
        {"wait-gone", waitGone},
    };
}

} // namespace driver
