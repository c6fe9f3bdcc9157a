#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>

namespace engine {
class Sprite;
struct SpriteFrame;
} // namespace engine

/// One frame of a packed image: the image's path, and the frame's rectangle in pixels from its top-left corner.
struct pinMap_t {
    std::string textureFile;
    engine::Rect rect;

    bool operator==(const pinMap_t&) const = default;
};
using TexInfo = pinMap_t;

/// Frames by name. The built-in tables below come from assets/frames, like the images that they cut. The start-up
/// loader fills them; from then on they belong to the main thread, since looking up an absent name adds an empty entry.
using FrameTable = std::map<std::string, pinMap_t>;

/// The winner's light. Only in this table do the names lack ".png".
extern FrameTable g_texMap;
extern FrameTable g_common_card_pin;
extern FrameTable g_pine_poker_pin;
extern FrameTable g_handl_card_pin;
extern FrameTable g_handr_card_pin;
/// The halo of a seat that is paid a pot.
extern FrameTable g_assign_pin;
extern FrameTable g_allinanim_pin;
/// The digits and units of the lobby's amounts.
extern FrameTable g_money_num_pin;

extern FrameTable g_expression_icon_pin;
extern FrameTable g_expression_10_pin;
extern FrameTable g_expression_50_pin;
extern FrameTable g_expression_90_pin;
extern FrameTable g_expression_170_pin;
extern FrameTable g_expression_220_pin;
extern FrameTable g_expression_250_pin;

/// Egg, bomb, flowers, handshake, toast and tomato. Frame 000 is the one that flies; the rest play where it lands.
extern FrameTable g_props1_pin;
extern FrameTable g_props2_pin;
extern FrameTable g_props3_pin;
extern FrameTable g_props4_pin;
extern FrameTable g_props5_pin;
extern FrameTable g_props6_pin;

/// The frames and timing of an expression that is played at a seat.
struct expressionInfo_t {
    FrameTable frames;
    int width = 0;
    int height = 0;
    int repeatCount = 0;
    /// The time of one pass over all frames.
    float durationMs = 0;
    int frameCount = 0;
    /// A printf format that turns a frame's number, counted from 1, into its name.
    std::string frameFormat;
};

/// The key of an expression's item id in `S_EXPRESSION_COORD_MAP`.
constexpr int expressionKey(int itemId)
{
    return itemId / 10 - 1;
}

extern std::map<int, expressionInfo_t> S_EXPRESSION_COORD_MAP;

void InitTexMap();
void InitCommonCardPin();
void InitPinePokerPin();
void InitHandlCardPin();
void InitHandrCardPin();
void InitAssignPin();
void InitAllinAnimPin();
void InitMoneyNumPin();
void InitExpressionIconPin();
void InitExpression10Pin();
void InitExpression50Pin();
void InitExpression90Pin();
void InitExpression170Pin();
void InitExpression220Pin();
void InitExpression250Pin();
void InitProps1Pin();
void InitProps2Pin();
void InitProps3Pin();
void InitProps4Pin();
void InitProps5Pin();
void InitProps6Pin();
/// Copies the six expression tables, so it runs after their builders.
void InitExpressionAnim();

/// Runs all of the builders above.
void InitPinMap();

/// A table's frame with its image loaded; an empty frame, reported as missing, when the table lacks the name.
engine::SpriteFrame tableFrame(FrameTable& table, const std::string& name);

/// A frame of `g_texMap`, and a sprite of one, which is null when the frame is empty.
engine::SpriteFrame CreateSpriteFrame(const std::string& name);
engine::Sprite* CreateSprite(const std::string& name);
