/*
 * Checks the conversion from screen pixels to design units and the way a node's description
 * becomes position, scale, anchor and skew. useScreen() fills g_display, whose ratios then stretch
 * the values of nodes that carry the matching tags in UserData.
 */
#include "ui/layout/NodeProperties.h"

#include "tests/ui/UiFixture.h"
#include "ui/layout/Display.h"

using namespace engine;

namespace {

using NodeProperties = UiFixture;

TEST_F(NodeProperties, TheDisplayIsMeasuredInDesignUnits)
{
    // The smaller of 2340 / 1280 = 1.828 and 1080 / 720 = 1.5 is the scale, so 1560 by 720 units
    // are visible and ratioMax is 1560 / 1280 = 1.21875. The aspect is 2.167.
    useScreen({2340, 1080});
    EXPECT_EQ(g_display.visibleSize, Size(1560, 720));
    EXPECT_EQ(g_display.center(), Vec2(780, 360));
    EXPECT_FLOAT_EQ(g_display.ratioMax, 1.21875f);
    EXPECT_TRUE(g_display.aspect2_1To2_2);

    // Here the width decides: 2048 / 1280 = 1.6 gives a height of 960 and leaves ratioX at 1.
    useScreen({2048, 1536});
    EXPECT_EQ(g_display.visibleSize, Size(1280, 960));
    EXPECT_FLOAT_EQ(g_display.ratioX, 1);
    EXPECT_TRUE(g_display.aspectBelow1_4);

    // Aspects of exactly 2.1 and 2.2 belong to no range, since the bounds are exclusive.
    for (const Size onABound : {Size(2100, 1000), Size(2200, 1000)}) {
        useScreen(onABound);
        EXPECT_FALSE(g_display.aspectBelow1_4 || g_display.aspect1_4To1_52 || g_display.aspect2_1To2_2) << onABound;
    }
}

TEST_F(NodeProperties, TagsStretchThePositionAndTheScale)
{
    // Unequal ratios show which one was used. Layout tags multiply X by 2 and Y by 3, while scale
    // tags use ratioMax on their axis. Blanks around a tag are ignored but case matters,
    // autoLayoutY beats a plain autoLayout, and a plain autoScale does nothing.
    g_display.ratioX = 2;
    g_display.ratioY = g_display.ratioMax = 3;
    const struct {
        const char* tags;
        Vec2 position, scale;
    } cases[] = {
        {"", {10, 20}, {1, 2}},
        {" autoLayout ;", {20, 60}, {1, 2}},
        {"AutoLayout", {10, 20}, {1, 2}},
        {"autoLayoutY;autoLayout", {10, 60}, {1, 2}},
        {"autoScaleX;autoLayoutX", {20, 20}, {3, 2}},
        {"autoScale", {10, 20}, {1, 2}},
        {"autoScaleY;autoScaleX", {10, 20}, {3, 6}},
    };
    for (const auto& c : cases) {
        Json::Value description = parse(R"({"Position": {"X": 10, "Y": 20}, "Scale": {"ScaleX": 1, "ScaleY": 2}})");
        description["UserData"] = c.tags;
        Node* const node = Node::create();
        SetZelcoAutoLayout(description, node);
        EXPECT_EQ(node->getPosition(), c.position) << c.tags;
        EXPECT_EQ(Vec2(node->getScaleX(), node->getScaleY()), c.scale) << c.tags;
        // GetSpritePos() must reach the same position from the description alone, without a node.
        EXPECT_EQ(GetSpritePos("A", {{"A", description}}), c.position) << c.tags;
    }
}

TEST_F(NodeProperties, AbsentOrMistypedKeysCountAsZeroButLeaveTheSkew)
{
    Sprite* const sprite = Sprite::create();
    // The description has no RotationSkewX, so this 30 must survive there.
    sprite->setRotation(30);
    SetZelcoAutoLayout(parse(R"({"Position": "left", "UserData": [], "RotationSkewY": 5})"), sprite);

    EXPECT_EQ(sprite->getScale(), 0);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2());
    EXPECT_EQ(Vec2(sprite->getRotationSkewX(), sprite->getRotationSkewY()), Vec2(30, 5));
}

} // namespace
