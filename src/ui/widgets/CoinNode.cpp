/*
 * Lays a short text out as a row of sprites. The loading functions fill m_glyphs, which maps a
 * character to a frame name, and layOut() looks up each character and places its sprite. Loading
 * never clears the map, so for a character in several sets the one loaded last counts. The
 * setNumber functions differ in how tightly the glyphs stand and where the frames are found.
 */
#include "ui/widgets/CoinNode.h"

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "ui/layout/PackTextureMgr.h"

#include <cmath>

using namespace engine;

namespace {

constexpr const char* kPlusFrame = "+.png";

} // namespace

bool CCoinNode::init()
{
    addGlyphs("CoinNumber/", {{',', "d"}, {'.', "p"}, {'-', "-"}, {'x', "x"}, {'w', "w"}, {'y', "y"}});
    return true;
}

void CCoinNode::setNumber(std::string_view text, float scale)
{
    layOut(text, scale, {.glyph = 2, .comma = 1}, SpriteFrame::named);
}

void CCoinNode::setPinMap(FrameTable frames)
{
    m_frameTable = std::move(frames);
    addSheetGlyphs();
}

void CCoinNode::setNumberPinMap(std::string_view text, float scale)
{
    // Names are looked up in the table given to setPinMap(), which therefore has to be called
    // first.
    layOut(text, scale, {.glyph = 2, .comma = 1},
           [this](const std::string& name) { return tableFrame(m_frameTable, name); });
}

void CCoinNode::LoadNumRoomTexas()
{
    addSheetGlyphs();
    m_glyphs['+'] = kPlusFrame;
    // The plus frame stands for its whole sheet: if it is in the cache, nothing is loaded.
    if (!FrameCache::instance().find(kPlusFrame))
        LoadTexture("Pack/roomNum.plist", "Pack/roomNum.png");
}

void CCoinNode::setNumberRoomTexas(std::string_view text, float scale)
{
    layOut(text, scale, {.glyph = 0, .comma = 3}, SpriteFrame::named);
}

void CCoinNode::LoadNumUI_Room()
{
    addGlyphs("RoomNumber/RoomNumber1_", {{'.', "P"}, {'-', "J"}, {'w', "W"}, {'y', "Y"}});
}

void CCoinNode::setNumberRoom(std::string_view text, float scale)
{
    layOut(text, scale, {.glyph = 6, .comma = 3}, SpriteFrame::named);
}

void CCoinNode::PlayAnim(int dy)
{
    constexpr int kDefaultRise = 100;

    // Both actions run at once. The move ends after 2 seconds, while the fades and the delay take
    // 0.3 + 2.28 + 0.2 = 2.78 and then remove the node.
    runAction(act::moveBy(2, {0, dy == 0 ? kDefaultRise : dy}));
    runAction(act::sequence(act::fadeIn(0.3f), act::delay(2.28f), act::fadeOut(0.2f), act::removeSelf()));
}

void CCoinNode::addGlyphs(const std::string& prefix, Symbols symbols)
{
    for (char digit = '0'; digit <= '9'; ++digit)
        m_glyphs[digit] = prefix + digit + ".png";
    for (const auto& [character, name] : symbols)
        m_glyphs[character] = prefix + name + ".png";
}

void CCoinNode::addSheetGlyphs()
{
    addGlyphs("", {{',', "dou"},
                   {'.', "dian"},
                   {'k', "k"},
                   {'m', "m"},
                   {'b', "b"},
                   {'w', "wan"},
                   {'y', "yi"},
                   {'g', "wanfan"},
                   {'h', "yifan"}});
}

void CCoinNode::layOut(std::string_view text, float scale, Trim trim, const FindFrame& findFrame)
{
    removeAllChildren();
    if (scale == -1)
        scale = 1;
    m_text.clear();
    m_size = {};

    float x = 0;
    for (const char character : text) {
        const auto glyph = m_glyphs.find(character);
        Sprite* const sprite = glyph == m_glyphs.end() ? nullptr : Sprite::create(findFrame(glyph->second));
        // A skipped character takes no room and is left out of m_text, so the shown text matches
        // the sprites.
        if (!sprite)
            continue;
        const Size size = sprite->getContentSize();
        const float commaTrim = character == ',' ? trim.comma : 0;
        // A comma is pulled left, and the glyph after it moves closer too. With a comma trim of 3,
        // no glyph trim and scale 1, a comma 10 wide due at 40 stands at 37, and the next glyph at
        // 44.
        x -= commaTrim;
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(scale);
        sprite->setPosition(x, 0);
        addChild(sprite);

        // Cutting off the fraction keeps each glyph at a whole position: 20 wide with a trim of 2
        // at scale 0.75 advances 13.5, which from 0 becomes 13.
        x = std::trunc(x + (size.width - trim.glyph - commaTrim) * scale);
        m_size = {x, size.height};
        m_text += character;
    }
}
