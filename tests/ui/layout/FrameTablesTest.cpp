/*
 * Checks the tables that map frame names to rectangles in image files against the generated
 * images. The fixture points the file search at the resources beside the program and fills the
 * tables with InitPinMap(), which must come before any lookup. The tables are globals, so what one
 * test leaves in them can reach the next.
 */
#include "ui/layout/FrameTables.h"

#include "engine/files/Files.h"
#include "support/Missing.h"
#include "tests/engine/EngineFixture.h"

#include <fmt/printf.h>
#include <gmock/gmock.h>

namespace {

using engine::Rect;

class FrameTablesTest : public engine::EngineFixture {
protected:
    FrameTablesTest()
    {
        engine::files::setResourceRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
        engine::files::addSearchPath("res_texas/Assert");
        engine::files::addSearchPath("res_texas/Assert/UI/UISmall");
        InitPinMap();
    }
};

TEST_F(FrameTablesTest, EveryFrameLiesInsideAGeneratedImage)
{
    // Each table comes with its exact number of entries, so a frame that is lost or added fails
    // even when all the others fit.
    const std::pair<FrameTable*, std::size_t> tables[] = {
        {&g_texMap, 14},
        {&g_common_card_pin, 41},
        {&g_pine_poker_pin, 57},
        {&g_handl_card_pin, 31},
        {&g_handr_card_pin, 31},
        {&g_assign_pin, 15},
        {&g_allinanim_pin, 15},
        {&g_money_num_pin, 20},
        {&g_expression_icon_pin, 27},
        {&g_expression_10_pin, 2},
        {&g_expression_50_pin, 2},
        {&g_expression_90_pin, 3},
        {&g_expression_170_pin, 3},
        {&g_expression_220_pin, 10},
        {&g_expression_250_pin, 4},
        {&g_props1_pin, 13},
        {&g_props2_pin, 11},
        {&g_props3_pin, 22},
        {&g_props4_pin, 15},
        {&g_props5_pin, 9},
        {&g_props6_pin, 8},
    };
    for (const auto& [table, count] : tables) {
        EXPECT_EQ(table->size(), count);
        for (const auto& [name, entry] : *table) {
            const engine::SpriteFrame frame = tableFrame(*table, name);
            ASSERT_TRUE(frame) << entry.textureFile;
            // The rectangle of the whole image gives its bounds. An edge may touch them but not
            // pass them: red_10.png starts at x 138 and is 32 wide, so its image must be at least
            // 170 wide.
            const Rect image = engine::SpriteFrame::whole(frame.texture.get()).rect;
            EXPECT_LE(frame.rect.x + frame.rect.width, image.width) << name;
            EXPECT_LE(frame.rect.y + frame.rect.height, image.height) << name;
        }
    }
}

TEST_F(FrameTablesTest, FixedFramesKeepTheirPlaces)
{
    EXPECT_EQ(CreateSpriteFrame("wa_light_3").rect, Rect(446, 224, 220, 220));
    EXPECT_EQ(g_common_card_pin["red_10.png"], (pinMap_t{"Pack/Poker/common_card_pin.png", {138, 398, 32, 27}}));
    EXPECT_EQ(g_money_num_pin["yifan.png"], (pinMap_t{"Pack/yifan.png", {0, 0, 38, 39}}));
    EXPECT_EQ(g_props4_pin["props4007.png"], (pinMap_t{"Anim/prop/props4_pin.png", {204, 2, 200, 200}}));
}

TEST_F(FrameTablesTest, AnExpressionHoldsEveryFrameThatItsFormatNames)
{
    for (const int itemId : {10, 50, 90, 170, 220, 250}) {
        const expressionInfo_t& expression = S_EXPRESSION_COORD_MAP.at(expressionKey(itemId));
        // Equal sizes here and a hit for each number from 1 to frameCount below together mean that
        // the expression has no gap and no surplus frame.
        ASSERT_EQ(expression.frames.size(), static_cast<std::size_t>(expression.frameCount)) << itemId;
        for (int number = 1; number <= expression.frameCount; ++number) {
            EXPECT_TRUE(expression.frames.contains(fmt::sprintf(expression.frameFormat, number))) << itemId;
        }
    }
}

TEST_F(FrameTablesTest, AnUnknownNameGivesNoSpriteAndIsReported)
{
    EXPECT_NE(CreateSprite("wa_light_3"), nullptr);
    // The tables hold this name without the extension, and a lookup does not strip it.
    EXPECT_EQ(CreateSprite("wa_light_3.png"), nullptr);
    EXPECT_THAT(support::takeMissing(), testing::ElementsAre("frame wa_light_3.png"));
    // The failed lookup leaves an empty entry under the unknown name. Extracting it checks that
    // and also takes it out of the shared table, which is expected to hold 14 entries.
    EXPECT_EQ(g_texMap.extract("wa_light_3.png").mapped(), pinMap_t{});
}

} // namespace
