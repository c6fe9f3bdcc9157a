/*
 * Checks the functions that build widgets from JSON nodes: name, position, parent, pictures, text,
 * scrolling and touches. Most tests pass a node from nodeWith() straight to a builder, with a null
 * parent where only the widget's own state matters. The last two go through the lookups, which
 * find a node by name in layouts that must be loaded first. Missing pictures and nodes are
 * collected by support::takeMissing(), which also empties the list.
 */
#include "ui/layout/WidgetBuilders.h"

#include "app/ZelcoMain.h"
#include "support/Missing.h"
#include "tests/ui/UiFixture.h"
#include "ui/layout/LayoutFile.h"
#include "ui/layout/NamedLookups.h"
#include "ui/layout/ReservedLookups.h"
#include "ui/widgets/IrregularButton.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class WidgetBuilders : public UiFixture {
protected:
    /// A visible node named "It", of 200 by 100 at (300, 200), with further keys.
    static Json::Value nodeWith(const std::string& keys = R"("Other": 0)")
    {
        // The fixed part ends in a comma, so the keys must hold at least one pair, and the default
        // is a mere filler. There is no anchor, which therefore counts as (0, 0): the node covers
        // x 300 to 500 and y 200 to 300.
        return parse(R"({"Name": "It", "Position": {"X": 300, "Y": 200}, "Size": {"X": 200, "Y": 100},
                         "Scale": {"ScaleX": 1, "ScaleY": 1}, )" +
                     keys + "}");
    }
};

TEST_F(WidgetBuilders, EveryKindIsNamedPlacedAndAttached)
{
    // The button kinds get a picture that exists, since the test ends by checking that nothing was
    // reported missing.
    const Json::Value it = nodeWith(R"("NormalFileData": {"Path": "Image/blank.png"})");
    Node* const parent = scene();
    const std::vector<Node*> built{AddNodeByJson(it, parent),
                                   AddSpriteByJson(it, parent),
                                   AddImageView(it, parent),
                                   AddS9SpriteByJson({5, 5}, it, parent),
                                   AddLableByJson(it, parent),
                                   AddButtonByJson(it, {}, parent),
                                   AddIrrButtonByJson(it, {}, parent),
                                   AddSliderByJson(it, {}, parent),
                                   AddScorllViewByJson(it, parent),
                                   AddListViewByJson(it, parent),
                                   AddPageViewByJson(it, parent),
                                   AddEditBoxByJson(it, parent, "Image/blank.png"),
                                   AddCheckBoxByJson(it, parent),
                                   AddRadioButtonByJson(it, parent),
                                   AddRadioButtonCreateRoomByJson(it, parent)};
    for (const Node* widget : built) {
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->getName(), "It") << widget->getKind();
        EXPECT_EQ(widget->getParent(), parent) << widget->getKind();
        EXPECT_EQ(widget->getPosition(), Vec2(300, 200)) << widget->getKind();
    }
    // The description says (300, 200), but the panel stays at the origin and takes only its size
    // from it.
    EXPECT_EQ(AddLayoutByJson(it, nullptr)->getBoundingBox(), Rect(0, 0, 200, 100)) << "a panel is not placed";
    EXPECT_THAT(support::takeMissing(), testing::IsEmpty());
}

TEST_F(WidgetBuilders, AMissingPictureIsReportedAndReplacedByTheDefault)
{
    const std::string gone = R"({"Type": "PlistSubImage", "Path": "gone.png"})";
    // The same missing picture stands under both keys, because the builders do not all read the
    // same one.
    const Json::Value it = nodeWith(R"("FileData": )" + gone + R"(, "NormalFileData": )" + gone);
    const Sprite* const shown[] = {AddSpriteByJson(it, nullptr), AddImageView(it, nullptr)->getPicture(),
                                   AddButtonByJson(it, {}, nullptr)->getPicture(),
                                   AddEditBoxByJson(it, nullptr, "#gone.png")->getPicture()};
    // A missing picture must not leave a widget without a texture: each one shows the default
    // image instead.
    for (const Sprite* picture : shown)
        EXPECT_THAT(picture->getTexture()->getPath(), EndsWith(g_defaultImage));
    // The other reports are left open, as several builders ask for the same frame.
    EXPECT_THAT(support::takeMissing(), testing::Contains("frame gone.png"));
}

TEST_F(WidgetBuilders, PureWhiteTextTurnsCream)
{
    // Without a CColor the text counts as white and gets the default color.
    EXPECT_EQ(AddLableByJson(nodeWith(), nullptr)->getColor(), g_defalutColor);
    // Absent channels count as 255, so only blue differs. One step away from pure white is enough
    // to keep the color as given.
    EXPECT_EQ(AddLableByJson(nodeWith(R"("CColor": {"B": 254})"), nullptr)->getColor(), (Rgb{255, 255, 254}));

    Button* const button = AddButtonByJson(nodeWith(R"("ButtonText": "Go", "FontSize": 30)"), {}, nullptr);
    EXPECT_EQ(button->getShownText(), "Go");
    // The title of a button follows the same color rule as a label.
    EXPECT_EQ(button->getTitleLabel()->getColor(), g_defalutColor);
    EXPECT_EQ(button->getTitleLabel()->getFontSize(), 30);
}

TEST_F(WidgetBuilders, AScaleTagEnlargesALabelsFontAndNotItsNode)
{
    useScreen({2340, 1080});
    const Label* const label = AddLableByJson(nodeWith(R"("FontSize": 24, "UserData": "autoScaleY")"), nullptr);
    // On this screen ratioMax is 1.21875, so 24 becomes 29.25 and is cut to 29. The node's own
    // scale stays 1, or the text would be enlarged twice.
    EXPECT_EQ(label->getFontSize(), 29);
    EXPECT_EQ(label->getScaleY(), 1);
}

TEST_F(WidgetBuilders, LongTextStaysInsideTheRoomThatTheLayoutGives)
{
    const std::string text = R"("FontSize": 30, "LabelText": "Vuoi davvero uscire dal gioco adesso?", )";

    // With MaxWidth the text must stay on one line and still fit into 400 units.
    const Label* const line = AddLableByJson(nodeWith(text + R"("MaxWidth": 400)"), nullptr);
    EXPECT_EQ(line->getLineCount(), 1u);
    EXPECT_LE(line->getContentSize().width, 400);

    // With a custom size the text wraps instead, and the label keeps the node's 200 by 100
    // whatever the text needs.
    const Label* const box = AddLableByJson(nodeWith(text + R"("IsCustomSize": true)"), nullptr);
    EXPECT_GT(box->getLineCount(), 1u);
    EXPECT_EQ(box->getContentSize(), Size(200, 100));
}

TEST_F(WidgetBuilders, AButtonTakesItsSizeAndSlicesAndHearsTouches)
{
    // Makes a 30 by 30 frame under the name that the node's picture refers to.
    solidFrame({30, 30}, withAlpha(kWhite), "face.png");
    std::vector<TouchEvent> events;
    const Button* const button = AddButtonByJson(
        nodeWith(R"("NormalFileData": {"Type": "PlistSubImage", "Path": "face.png"}, "Scale9Enable": "true",
                    "Scale9OriginX": 4, "Scale9OriginY": 5, "Scale9Width": 22, "Scale9Height": 20)"),
        [&](Widget*, TouchEvent event) { events.push_back(event); }, scene());

    EXPECT_TRUE(button->getPicture()->isSliced());
    EXPECT_EQ(button->getPicture()->getCapInsets(), Rect(4, 5, 22, 20));
    // This point is 5 units inside the far corner of the 200 by 100 node. A button as small as its
    // 30 by 30 picture would not be hit.
    tap({495, 295});
    EXPECT_THAT(events, ElementsAre(TouchEvent::Began, TouchEvent::Ended));
}

TEST_F(WidgetBuilders, AListIsHorizontalUnlessToldOtherwise)
{
    // The node names no direction, so this is the default.
    EXPECT_EQ(AddListViewByJson(nodeWith(), nullptr)->getDirection(), ScrollDirection::Horizontal);
    EXPECT_EQ(AddListViewByJson(nodeWith(R"("DirectionType": "Vertical")"), nullptr)->getDirection(),
              ScrollDirection::Vertical);

    // Scroll views read their direction from another key than lists do, and their inner size from
    // Width and Height instead of X and Y.
    const ScrollView* const view = AddScorllViewByJson(
        nodeWith(R"("ScrollDirectionType": "Both", "InnerNodeSize": {"Width": 500, "Height": 400})"), nullptr);
    EXPECT_EQ(view->getDirection(), ScrollDirection::Both);
    EXPECT_EQ(view->getInnerSize(), Size(500, 400));
}

TEST_F(WidgetBuilders, ABackgroundTagFillsTheScreenWhateverTheNodeSays)
{
    useScreen({2340, 1080});
    writeImage("ground.png", 100, 100);
    const Sprite* const ground =
        AddSpriteByJson(nodeWith(R"("UserData": "scale9BG", "FileData": {"Path": "ground.png"})"), scene());
    // The tag also replaces the name: the sprite is found as Scale9BG and not as It.
    EXPECT_EQ(scene()->getChildByName("Scale9BG"), ground);
    // 1560 by 720 is the visible area on this screen, so the node's position and size are both
    // overruled.
    EXPECT_EQ(ground->getBoundingBox(), Rect(0, 0, 1560, 720));
}

TEST_F(WidgetBuilders, LookupsBuildByNameAndReportWhatIsAbsent)
{
    writeLayout("Lookups.json", layoutText(R"({"Name": "Title"})"));
    // The file exists, but a lookup does not load it.
    EXPECT_EQ(AddLabelCom("Lookups.json", "Title", scene()), nullptr) << "not loaded yet";
    // Drops the report of that early lookup, so that the check at the end sees only the later
    // ones.
    support::takeMissing();

    // Creating this object loads the file into the shared registry, which is why the same
    // AddLabelCom() call succeeds afterwards.
    const LayoutFile layout("Lookups.json");
    EXPECT_EQ(layout.caption("Title", "str_subdialog_sure", scene())->getText(), "Leave");
    EXPECT_NE(AddLabelCom("Lookups.json", "Title", scene()), nullptr);
    // Names are case-sensitive, so this fails where "Title" succeeded.
    EXPECT_EQ(layout.caption("title", "str_subdialog_sure", scene()), nullptr);
    EXPECT_EQ(AddButtonFriend("Add", {}, scene()), nullptr);
    // The caption and the label. A failed lookup attaches nothing.
    EXPECT_EQ(scene()->getChildren().size(), 2u);
    EXPECT_THAT(support::takeMissing(), testing::UnorderedElementsAre("layout node title", "layout node Add"));
}

TEST_F(WidgetBuilders, TableLookupsAppendTheIndex)
{
    // Loads the game's own layouts, in which the lookups below search.
    CZelcoMain::instance()->LoadJsonPos();
    EXPECT_EQ(AddNodeRoom(3, "SignalNo", scene())->getName(), "SignalNo3");
    // An index of -1 means the bare name, while 0 is a real index: the next line looks for
    // SignalNode0, which does not exist.
    EXPECT_EQ(AddNodeRoom(-1, "SignalNode", scene())->getName(), "SignalNode");
    EXPECT_EQ(AddNodeRoom(0, "SignalNode", scene()), nullptr);
}

} // namespace
