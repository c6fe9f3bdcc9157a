/*
 * Tests how a window is brought up to date without drawing all of it again. The first tests cover
 * the choice of a method from what the driver offers, and the search for an extension in the
 * driver's list. The last one draws moving sprites, copies only the rectangles that the renderer
 * reports into a picture of the window, and compares that with the whole back buffer after every
 * frame.
 */
#include "engine/render/WindowBuffer.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

TEST(WindowBuffer, AnAgeThatCostsNothingComesFirstAndTheWholePictureLast)
{
    // Each case lacks the fact that decided the one before it, so the order of preference shows
    // step by step.
    const struct {
        SurfaceFacts facts;
        WindowUpdate update;
    } cases[] = {
        {{.isPixelBuffer = true, .tellsBufferAge = true, .copiesSubBuffer = true, .canPreserve = true},
         WindowUpdate::Kept},
        {{.tellsBufferAge = true, .copiesSubBuffer = true, .canPreserve = true}, WindowUpdate::DriverAge},
        {{.copiesSubBuffer = true, .canPreserve = true}, WindowUpdate::SubBufferCopy},
        {{.canPreserve = true}, WindowUpdate::Preserve},
        {{}, WindowUpdate::Whole},
    };
    for (const auto& [facts, update] : cases) {
        EXPECT_EQ(chooseWindowUpdate(facts), update)
            << facts.isPixelBuffer << facts.tellsBufferAge << facts.copiesSubBuffer << facts.canPreserve;
    }
}

TEST(WindowBuffer, AnExtensionIsNamedOnlyByItsWholeWord)
{
    const std::string_view list = "GLX_ARB_multisample GLX_EXT_buffer_age_x GLX_MESA_copy_sub_buffer";
    EXPECT_TRUE(hasExtension(list, "GLX_MESA_copy_sub_buffer"));
    EXPECT_TRUE(hasExtension(list, "GLX_ARB_multisample"));
    EXPECT_FALSE(hasExtension(list, "GLX_EXT_buffer_age")) << "only the start of a longer name";
    // A name must match from its beginning as well as to its end; this one is only the tail of a
    // listed name.
    EXPECT_FALSE(hasExtension(list, "MESA_copy_sub_buffer"));
    EXPECT_FALSE(hasExtension("", "GLX_ARB_multisample"));
}

/// Copies a rectangle of pixels, counted from the bottom left, between pictures of the same size whose rows run from
/// the top, as a window's driver copies rectangles of the back buffer to the window.
void copyRectangle(const Image& from, Image& to, const Rect& area)
{
    const auto whole = [](float value) { return static_cast<int>(value); };
    for (int y = whole(area.y); y < whole(area.top()); ++y) {
        // Four bytes for each pixel. Heights count from the bottom but rows from the top, so in a
        // picture 10 rows high, y = 0 is row 9. The area must lie inside both pictures, as nothing
        // here clips it.
        const auto row = static_cast<std::ptrdiff_t>(4 * ((from.height - 1 - y) * from.width + whole(area.x)));
        std::copy_n(from.pixels.begin() + row, 4 * whole(area.width), to.pixels.begin() + row);
    }
}

using WindowCopyTest = EngineFixture;

TEST_F(WindowCopyTest, TheRectanglesThatAPictureWroteBringACopyOfTheWindowUpToDate)
{
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 4; ++i)
        sprites.push_back(
            add(Sprite::create(solidFrame({60, 60}, withAlpha(i % 2 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}))), {100, 100}));
    Renderer& renderer = Screen::acquire(Director::instance().getFrameSize())->getRenderer();
    const Size screen = Screen::current()->getPixelSize();
    // Bars on every side, so that a rectangle of the picture lies elsewhere in the window.
    const Rect picture{100, 60, screen.width - 240, screen.height - 100};
    // A colour that is not drawn, so that a part of the window which the first frame fails to
    // report shows up as a difference.
    Image window = Image::filled(static_cast<int>(screen.width), static_cast<int>(screen.height), {1, 2, 3, 4});
    for (int frame = 0; frame < 12; ++frame) {
        // One sprite moves in each frame, in turn, so a frame has to report both the place it left
        // and the place it came to.
        sprites[frame % sprites.size()]->setPosition({100.0f + 97 * frame, 80.0f + 41 * frame});
        const DrawList list = Director::instance().buildDrawList();
        const std::vector<Rect> written = renderer.drawToScreen(list, screen, picture, 1);
        renderer.windowSwapped();
        const Image buffer = Renderer::readPixels({{}, screen});
        for (const Rect& area : written)
            copyRectangle(buffer, window, area);
        // The window got nothing but the reported rectangles, so one changed pixel outside them
        // fails here.
        ASSERT_TRUE(window.pixels == buffer.pixels) << "frame " << frame;
        float area = 0;
        for (const Rect& part : written)
            area += part.width * part.height;
        // The first frame is exempt, since the window holds nothing of the picture yet and has to
        // be written in full.
        if (frame > 0) {
            EXPECT_LT(area, screen.width * screen.height / 10) << "what moved, not the whole window";
        }
    }
}

} // namespace
} // namespace engine
