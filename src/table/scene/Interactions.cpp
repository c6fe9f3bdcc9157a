/*
 * Builds the sprites for props and expressions from an item id. The id chooses a maker, which
 * collects the frames and hands a finite action to play(), and play() adds the step that removes
 * the sprite at the end. An unknown id or a missing first frame comes back as null, so callers
 * have to check the result before they add it to the scene.
 */
#include "table/scene/Interactions.h"

#include "app/AudioMusic.h"
#include "app/ZelcoMain.h"
#include "engine/Engine.h"
#include "engine/render/FrameCache.h"
#include "popups/room/ChatRules.h"
#include "ui/layout/FrameTables.h"
#include "ui/layout/PackTextureMgr.h"

#include <fmt/printf.h>

using namespace engine;

namespace interaction {

namespace {

struct Prop {
    FrameTable* frames;
    /// Frame 0 flies, and those from 1 play where it lands.
    const char* frameFormat;
    // Counts only the frames of the landing, so 8 means that the table holds frames 0 to 8.
    int frameCount;
    // The length of the whole landing animation, not of one frame: 1.2 seconds over 10 frames
    // gives 0.12 each.
    float seconds;
    Sound sound;
};
// The position is the item id less 1, so reordering the entries changes what the ids on the wire
// mean.
constexpr Prop kProps[kPropCount] = {
    {&g_props5_pin, "props50%02d.png", 8, 1.0f, Sound::Cheers},
    {&g_props2_pin, "props20%02d.png", 10, 1.2f, Sound::Grenade},
    {&g_props1_pin, "props10%02d.png", 12, 1.4f, Sound::Egg},
    {&g_props3_pin, "props30%02d.png", 21, 2.3f, Sound::Flowers},
    {&g_props4_pin, "props40%02d.png", 14, 1.6f, Sound::Friendly},
    {&g_props6_pin, "props60%02d.png", 7, 1.0f, Sound::Tomato},
};
constexpr float kFlightSeconds = 0.8f;

constexpr int kChatPasses = 3;
constexpr float kSecondPageScale = 1.4f;
constexpr int kStillPulses = 5;

/// Frames 1 to `count` of a frame table, for one pass of that length.
Animation animationOf(FrameTable& table, const std::string& frameFormat, int count, float seconds)
{
    Animation animation{.secondsPerFrame = seconds / static_cast<float>(count)};
    for (int frame = 1; frame <= count; ++frame)
        animation.frames.push_back(tableFrame(table, fmt::sprintf(frameFormat, frame)));
    return animation;
}

Sprite* play(const SpriteFrame& frame, Vec2 position, ActionRef action)
{
    Sprite* const sprite = frame ? Sprite::create(frame) : nullptr;
    if (sprite) {
        sprite->setPosition(position);
        // The removal waits for the action to finish, so an action that repeats for ever would
        // leave the sprite in the scene.
        sprite->runAction(act::sequence(std::move(action), act::removeSelf()));
    }
    return sprite;
}

/// The sheets of animations are large and seldom needed. Out of the cache, one lasts only as long as its sprite.
Sprite* uncached(Sprite* sprite)
{
    CPackTextureMgr::instance()->RemoveSpriteTexture(sprite);
    return sprite;
}

// The sound starts when the flight ends, together with the landing frames; a prop of 1.0 second is
// gone after 1.8. The callback keeps a reference to `prop` until then, so the argument has to
// outlive the call, as the entries of kProps do.
Sprite* createProp(const Prop& prop, Vec2 from, Vec2 target)
{
    return play(
        tableFrame(*prop.frames, fmt::sprintf(prop.frameFormat, 0)), from,
        act::sequence(act::moveTo(kFlightSeconds, target), act::call([&prop] { playSound(prop.sound); }),
                      act::animate(animationOf(*prop.frames, prop.frameFormat, prop.frameCount, prop.seconds))));
}

Sprite* createSeatExpression(int itemId, Vec2 position)
{
    const auto entry = S_EXPRESSION_COORD_MAP.find(expressionKey(itemId));
    if (entry == S_EXPRESSION_COORD_MAP.end())
        return nullptr;
    expressionInfo_t& info = entry->second;
    const Animation animation = animationOf(info.frames, info.frameFormat, info.frameCount, info.durationMs / 1000);
    // front() needs a frame, so an entry of the map must have a frameCount of at least 1.
    return play(animation.frames.front(), position, act::repeat(info.repeatCount, act::animate(animation)));
}

Sprite* createStill(int number, Vec2 position)
{
    const std::string pack = chat::buttonPack(chat::kStillPage);
    CPackTextureMgr::instance()->LoadPackTexture(pack);
    const SpriteFrame frame = FrameCache::instance().find(chat::buttonFrame(number));
    CPackTextureMgr::instance()->UnLoadPackTexture(pack);
    // Each pulse takes 0.6 seconds, five take 3, and each ends at full size, where the next one
    // begins.
    return play(frame, position,
                act::repeat(kStillPulses, act::sequence(act::scaleTo(0.3f, 0.8f), act::scaleTo(0.3f, 1))));
}

Sprite* createAnimated(int number, Vec2 position)
{
    CZelcoMain* const controller = CZelcoMain::instance();
    controller->InitRoomFaceConfig();
    const auto face = controller->m_roomFaces.find(number);
    if (face == controller->m_roomFaces.end())
        return nullptr;

    const int count = face->second.frameCount;
    const std::string pack = fmt::format("SubPack/expressions/expression{}", number);
    // One pass lasts a second whatever the count: 20 frames get 0.05 seconds each. A count of 0
    // adds no frames and ends at the empty check, before back() is called.
    Animation animation{.secondsPerFrame = 1 / static_cast<float>(count)};
    CPackTextureMgr::instance()->LoadPackTexture(pack);
    for (int frame = 1; frame <= count; ++frame)
        animation.addFrame(fmt::format("expression{}_{}.png", number, frame));
    CPackTextureMgr::instance()->UnLoadPackTexture(pack);

    if (animation.frames.empty())
        return nullptr;
    return play(animation.frames.back(), position, act::repeat(kChatPasses, act::animate(animation)));
}

} // namespace

Sprite* createAimed(int itemId, Vec2 from, Vec2 target)
{
    const bool isProp = itemId >= 1 && itemId <= kPropCount;
    return uncached(isProp ? createProp(kProps[itemId - 1], from, target) : createSeatExpression(itemId, target));
}

Sprite* createChatExpression(int itemId, Vec2 position)
{
    const int page = itemId / chat::kIdsPerPage;
    // Still pictures are numbered on across the pages from kStillPage, so a later page continues
    // the count and does not start again.
    if (page >= chat::kStillPage)
        return createStill(itemId - chat::kStillPage * chat::kIdsPerPage, position);

    // The remainder drops the page, so the same number on two animated pages plays the same face,
    // and page 2 only shows it larger.
    Sprite* const sprite = uncached(createAnimated(itemId % chat::kIdsPerPage, position));
    if (sprite && page == 2)
        sprite->setScale(kSecondPageScale);
    return sprite;
}

} // namespace interaction
