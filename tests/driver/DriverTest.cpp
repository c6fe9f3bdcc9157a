/*
 * Tests the driver's own tools: the script loader, the node selectors and the legibility check.
 * Each test builds what it needs, either small script files in the fixture's folder or a small
 * tree of nodes under the fixture's scene, and compares the results with values worked out by
 * hand. The steps within a test build on each other, so their order matters.
 */
#include "engine/text/Label.h"
#include "tests/driver/Legibility.h"
#include "tests/driver/NodeQuery.h"
#include "tests/driver/Script.h"
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

using namespace driver;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Driver : public engine::EngineFixture {
protected:
    // Returns the new child and not the parent, so nested calls build a path downwards from the
    // inside out.
    static engine::Node* addNamed(engine::Node* parent, std::string_view name)
    {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        parent->addChild(node);
        return node;
    }
};

} // namespace

TEST_F(Driver, WritesOutIncludesAndRepeats)
{
    writeFile("common/open.play", "tap \"~Quick start\" # to the table\n");
    writeFile("main.play", "# A story\n\nrepeat 2\n  include common/open.play\n  back\nend\ntype \"\" a#b\n");

    const std::vector<Line> lines = loadScript(folder() / "main.play");
    // Two rounds of tap and back, and the line after `end`, make five. Index 2 is therefore the
    // tap of the second round.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines[2].words, ElementsAre("tap", "~Quick start"));
    // A repeated line keeps the number it has in its own file, where `back` is the fifth line.
    EXPECT_EQ(lines[3].number, 5);
    // Empty quotes still make a word, and a # inside a word starts no comment.
    EXPECT_THAT(lines[4].words, ElementsAre("type", "", "a#b"));

    // A file that includes itself, a file that is not there, and a repeat without its end.
    for (const char* broken : {"include main.play", "include absent.play", "repeat 2\nback"}) {
        writeFile("main.play", broken);
        EXPECT_THROW(loadScript(folder() / "main.play"), Failure) << broken;
    }
}

TEST_F(Driver, SelectsOnlyWhatIsShownAndPrefersTheTopmost)
{
    engine::Node* first = addNamed(addNamed(addNamed(scene(), "List"), "Row"), "Ok");
    engine::Node* second = addNamed(addNamed(scene(), "Popup"), "Ok");
    engine::Node* hidden = addNamed(scene(), "Hidden");
    addNamed(hidden, "Ok");
    // The Ok below stays visible in itself, and drops out only because its parent is hidden.
    hidden->setVisible(false);

    EXPECT_THAT(findNodes("Ok"), ElementsAre(first, second));
    EXPECT_EQ(findNode("Ok"), second);
    EXPECT_EQ(findNode("Ok[1]"), first);
    // Row lies between the two and need not be named.
    EXPECT_EQ(findNode("List/Ok"), first);
    // Counting starts at 1 and there are two matches, so 0 and 3 are both out of range. The last
    // selector asks for a shown text, and a name is none.
    for (const char* selector : {"Ok[0]", "Ok[3]", "Hidden/Ok", "Popup/Row", "~Ok"})
        EXPECT_EQ(findNode(selector), nullptr) << selector;
}

TEST_F(Driver, FindsLabelsThatAreTooSmallOrCutOff)
{
    engine::Node* const parent = addNamed(scene(), "Popup");
    engine::Label* const label = engine::Label::create("Quick start", 24);
    parent->setPosition(engine::Vec2(100, 100));
    parent->addChild(label);
    EXPECT_THAT(illegibleLabels(*scene()), ElementsAre());

    label->setFitWidth(60);
    EXPECT_THAT(illegibleLabels(*scene()), ElementsAre(HasSubstr("is only")));
    label->setFitWidth(0);
    // 24 times 0.5 is 12, under the limit of 18, while the scale is still above that of a
    // miniature.
    parent->setScale(0.5f);
    EXPECT_THAT(illegibleLabels(*scene()), ElementsAre(HasSubstr("is only 12 high")));
    parent->setScale(1);
    // The parent stands at 100, so this puts the label at 10, with part of it beyond the left
    // edge.
    label->setPosition(-90, 0);
    EXPECT_THAT(illegibleLabels(*scene()), ElementsAre(HasSubstr("runs off the screen")));
    parent->setVisible(false);
    EXPECT_THAT(illegibleLabels(*scene()), ElementsAre());
}
