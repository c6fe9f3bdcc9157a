/*
 * Fills the tables that map frame names to rectangles in packed images, and turns such names into
 * sprite frames and sprites. InitPinMap() copies the built-in arrays into the global tables and
 * then builds the expression records from six of them. Lookups go through tableFrame(), which
 * loads the image and pairs its texture with the rectangle.
 */
#include "ui/layout/FrameTables.h"

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "support/Missing.h"

#include <fmt/format.h>

#include <span>

FrameTable g_texMap;
FrameTable g_common_card_pin;
FrameTable g_pine_poker_pin;
FrameTable g_handl_card_pin;
FrameTable g_handr_card_pin;
FrameTable g_assign_pin;
FrameTable g_allinanim_pin;
FrameTable g_money_num_pin;
FrameTable g_expression_icon_pin;
FrameTable g_expression_10_pin;
FrameTable g_expression_50_pin;
FrameTable g_expression_90_pin;
FrameTable g_expression_170_pin;
FrameTable g_expression_220_pin;
FrameTable g_expression_250_pin;
FrameTable g_props1_pin;
FrameTable g_props2_pin;
FrameTable g_props3_pin;
FrameTable g_props4_pin;
FrameTable g_props5_pin;
FrameTable g_props6_pin;
// Keyed by expressionKey(), not by item id: 10 is stored under 0, 50 under 4 and 250 under 24.
std::map<int, expressionInfo_t> S_EXPRESSION_COORD_MAP;

namespace {

// Declared ahead of the include below, whose arrays consist of it.
struct BuiltInFrame {
    const char* name;
    const char* image;
    int x, y, width, height;
};

#include "BuiltInFrames.inc"

constexpr int kExpressionSize = 165;

// Assigns by name, so a later duplicate replaces an earlier one and a second run just writes the
// same values again. Names already in the table but not in the array stay.
void fill(FrameTable& table, std::span<const BuiltInFrame> frames)
{
    for (const BuiltInFrame& frame : frames) {
        table[frame.name] = {frame.image, {frame.x, frame.y, frame.width, frame.height}};
    }
}

// Stores a copy of the frames, so later changes to the source table do not reach the expression.
void addExpression(int itemId, const FrameTable& frames, int frameCount, float durationMs, int repeatCount)
{
    S_EXPRESSION_COORD_MAP[expressionKey(itemId)] = {
        .frames = frames,
        .width = kExpressionSize,
        .height = kExpressionSize,
        .repeatCount = repeatCount,
        .durationMs = durationMs,
        .frameCount = frameCount,
        .frameFormat = fmt::format("expression{}%02d.png", itemId),
    };
}

} // namespace

// clang-format off
void InitTexMap() { fill(g_texMap, kWinLightFrames); }
void InitCommonCardPin() { fill(g_common_card_pin, kCommonCardFrames); }
void InitPinePokerPin() { fill(g_pine_poker_pin, kPinePokerFrames); }
void InitHandlCardPin() { fill(g_handl_card_pin, kHandlCardFrames); }
void InitHandrCardPin() { fill(g_handr_card_pin, kHandrCardFrames); }
void InitAssignPin() { fill(g_assign_pin, kAssignFrames); }
void InitAllinAnimPin() { fill(g_allinanim_pin, kAllinAnimFrames); }
void InitMoneyNumPin() { fill(g_money_num_pin, kMoneyNumFrames); }
void InitExpressionIconPin() { fill(g_expression_icon_pin, kExpressionIconFrames); }
void InitExpression10Pin() { fill(g_expression_10_pin, kExpression10Frames); }
void InitExpression50Pin() { fill(g_expression_50_pin, kExpression50Frames); }
void InitExpression90Pin() { fill(g_expression_90_pin, kExpression90Frames); }
void InitExpression170Pin() { fill(g_expression_170_pin, kExpression170Frames); }
void InitExpression220Pin() { fill(g_expression_220_pin, kExpression220Frames); }
void InitExpression250Pin() { fill(g_expression_250_pin, kExpression250Frames); }
void InitProps1Pin() { fill(g_props1_pin, kProps1Frames); }
void InitProps2Pin() { fill(g_props2_pin, kProps2Frames); }
void InitProps3Pin() { fill(g_props3_pin, kProps3Frames); }
void InitProps4Pin() { fill(g_props4_pin, kProps4Frames); }
void InitProps5Pin() { fill(g_props5_pin, kProps5Frames); }
void InitProps6Pin() { fill(g_props6_pin, kProps6Frames); }
// clang-format on

void InitExpressionAnim()
{
    // The last three arguments are the frames in a pass, the milliseconds of a pass and the number
    // of passes. Slower passes repeat less, so the totals stay close: 300 * 9 = 2700 ms, 500 * 5 =
    // 2500 ms, 1400 * 2 = 2800 ms and 650 * 4 = 2600 ms.
    addExpression(10, g_expression_10_pin, 2, 300, 9);
    addExpression(50, g_expression_50_pin, 2, 300, 9);
    addExpression(90, g_expression_90_pin, 3, 500, 5);
    addExpression(170, g_expression_170_pin, 3, 500, 5);
    addExpression(220, g_expression_220_pin, 10, 1400, 2);
    addExpression(250, g_expression_250_pin, 4, 650, 4);
}

void InitPinMap()
{
    // Runs in list order. InitExpressionAnim has to follow the six expression builders, or it
    // would copy empty tables.
    for (const auto build :
         {InitTexMap,          InitCommonCardPin,   InitPinePokerPin,     InitHandlCardPin,      InitHandrCardPin,
          InitAssignPin,       InitAllinAnimPin,    InitMoneyNumPin,      InitExpressionIconPin, InitExpression10Pin,
          InitExpression50Pin, InitExpression90Pin, InitExpression170Pin, InitExpression220Pin,  InitExpression250Pin,
          InitProps1Pin,       InitProps2Pin,       InitProps3Pin,        InitProps4Pin,         InitProps5Pin,
          InitProps6Pin,       InitExpressionAnim}) {
        build();
    }
}

engine::SpriteFrame tableFrame(FrameTable& table, const std::string& name)
{
    // An absent name is inserted here with an empty path, which the next test detects. The entry
    // stays in the table, so the path and not the presence of the name tells whether a frame
    // exists.
    const pinMap_t& entry = table[name];
    if (entry.textureFile.empty()) {
        support::reportMissing("frame", name);
        return {};
    }
    // The image is loaded whole; just its texture is kept, and the table's rectangle selects the
    // part to show.
    return {engine::SpriteFrame::fromFile(entry.textureFile).texture, entry.rect};
}

engine::SpriteFrame CreateSpriteFrame(const std::string& name)
{
    return tableFrame(g_texMap, name);
}

engine::Sprite* CreateSprite(const std::string& name)
{
    const engine::SpriteFrame frame = CreateSpriteFrame(name);
    return frame ? engine::Sprite::create(frame) : nullptr;
}
