#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/engine/EngineFixture.h"

namespace engine {
namespace {

constexpr int kFrameWidth = 128;
constexpr int kFrameHeight = 32;
constexpr int kBandWidth = 8;

/// Three frames of one atlas, side by side: grey with a white band that moves to the right, and grey again.
Ref<Texture> gleamingAtlas()
{
    const int bands[] = {-1, 4, 52};
    Image atlas = Image::filled(kFrameWidth * 3, kFrameHeight, withAlpha({90, 90, 90}));
    for (int frame = 0; frame < 3; ++frame) {
        for (int row = 0; row < kFrameHeight; ++row) {
            for (int column = bands[frame]; bands[frame] >= 0 && column < bands[frame] + kBandWidth; ++column) {
                const auto pixel = atlas.pixels.begin() + ((row * atlas.width + frame * kFrameWidth + column) * 4);
                std::fill(pixel, pixel + 4, std::uint8_t{255});
            }
        }
    }
    return Texture::fromImage(std::move(atlas));
}

class AnimationTest : public EngineFixture {
protected:
    AnimationTest()
    {
        const Ref<Texture> atlas = gleamingAtlas();
        for (int frame = 0; frame < 3; ++frame)
            m_animation.frames.push_back({atlas, {frame * kFrameWidth, 0, kFrameWidth, kFrameHeight}});
        m_animation.frames.push_back(m_animation.frames.front());
        m_animation.secondsPerFrame = 1;
        m_animation.restoresFrame = true;
    }

    /// What a change of the scene repaints.
    std::vector<Rect> repainted()
    {
        std::vector<Rect> areas;
        for (const Damage::Patch& patch : m_damage.advanceTo(Director::instance().buildDrawList()))
            areas.push_back(patch.area);
        return areas;
    }

    Animation m_animation;
    Damage m_damage;
};

TEST_F(AnimationTest, AChangeOfFrameRepaintsOnlyTheColumnsThatDiffer)
{
    m_animation.shareEqualColumns();
    // As a layout makes it, with the first frame whole. Its left edge is at 320, on a tile's.
    const SpriteFrame& first = m_animation.frames[0];
    Sprite* const sprite = add(Sprite::create({first.texture, first.rect}), {320 + kFrameWidth / 2, 400});
    sprite->runAction(act::forever(act::animate(m_animation)));
    step();
    repainted();

    // The tiles under a changed strip, and those that the margin of its edges touches; the sprite spans 304 to 464.
    const struct {
        const char* change;
        std::vector<Rect> areas;
    } frames[] = {
        {"the band comes at the left", {{304, 368, 48, 64}}},
        {"it moves on", {{304, 368, 96, 64}}},
        {"it goes: the frame is the first again", {{352, 368, 48, 64}}},
        {"the loop ends, and the next begins with the first frame", {}},
        {"the band comes again", {{304, 368, 48, 64}}},
    };
    for (const auto& [change, areas] : frames) {
        advance(1);
        EXPECT_EQ(repainted(), areas) << change;
    }
}

TEST_F(AnimationTest, AFrameDrawnInStripsLooksAsTheWholeFrame)
{
    m_animation.shareEqualColumns();
    const SpriteFrame& striped = m_animation.frames[2];
    ASSERT_TRUE(striped.strips);
    EXPECT_EQ(striped.strips->size(), static_cast<std::size_t>(kFrameWidth / 16));

    Sprite* const sprite = add(Sprite::create({striped.texture, striped.rect}), {640, 360});
    Renderer& renderer = Screen::acquire(Director::instance().getFrameSize())->getRenderer();
    const auto picture = [&] { return renderer.drawToImage(Director::instance().buildDrawList()); };
    // On whole pixels, and larger, where each pixel blends neighbours and the strips' own sums may differ by a bit.
    for (const float scale : {1.0f, 1.7f}) {
        sprite->setScale(scale);
        sprite->setFrame({striped.texture, striped.rect});
        const Image whole = picture();
        sprite->setFrame(striped);
        const Image strips = picture();
        int farthest = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i)
            farthest = std::max(farthest, std::abs(whole.pixels[i] - strips.pixels[i]));
        EXPECT_LE(farthest, scale == 1 ? 0 : 2) << "at " << scale << " times its size";
    }
}

TEST_F(AnimationTest, FramesWhosePixelsAreGoneStayWhole)
{
    Sprite* const sprite = add(Sprite::create(m_animation.frames[0]), {320 + kFrameWidth / 2, 400});
    pixelAt({400, 400}); // rasterised once, the texture's pixels are on the graphics card alone
    m_animation.shareEqualColumns();
    EXPECT_FALSE(m_animation.frames[1].strips);
    sprite->runAction(act::animate(m_animation));
    step();
    repainted();
    advance(1);
    EXPECT_EQ(repainted(), (std::vector<Rect>{{304, 368, 160, 64}}));
}

} // namespace
} // namespace engine
