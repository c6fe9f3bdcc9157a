/*
 * Starts a headless engine in a temporary folder for each test, and gives tests the means to pass
 * time, touch the screen, read pixels and make files. Frames asked for by a test go through one
 * function that settles background work, moves the virtual clock and steps the director, in that
 * order. Pixel reads share one captured picture, which is replaced when the draw list differs. The
 * destructor takes the engine down before it removes the folder.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/files/Files.h"
#include "support/Missing.h"

#include <cstdlib>
#include <ostream>

namespace engine {
namespace {

std::filesystem::path makeTemporaryFolder()
{
    // mkdtemp() overwrites the six X's in place, so it needs a writable buffer, and `pattern` then
    // holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

} // namespace

FontFiles EngineFixture::systemFonts()
{
    return {"/usr/share/fonts/opentype/inter/Inter-Regular.otf", "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/opentype/tlwg/Loma.otf"};
}

EngineFixture::EngineFixture() : m_folder(makeTemporaryFolder())
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    files::setWritablePath(m_folder.string());
    files::addSearchPath(m_folder.string(), files::SearchOrder::First);
    // Takes and drops what was noted as missing before this test, so that a later call reports
    // this test's own.
    support::takeMissing();

    std::string error;
    m_loop = MainLoop::open({.headless = true, .fonts = systemFonts()}, error);
    Director::instance().replaceScene(Scene::create());
    // A frame of zero seconds follows the scene change, so no time has passed when the test body
    // starts.
    Director::instance().step(0);
}

EngineFixture::~EngineFixture()
{
    // The kept draw list is emptied while the loop that it was drawn with still exists.
    m_shownList.begin({}, 0);
    m_loop.reset();
    setImageHook({});
    files::clearSearchPaths();
    // With an error code remove_all() reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

Scene* EngineFixture::scene() const
{
    return Director::instance().getRunningScene();
}

void EngineFixture::runFrame(float seconds)
{
    // Work that was started before the frame is finished here, so the step that follows can
    // deliver its results. Tests can then count on one step() for an answer.
    background::waitUntilIdle();
    // Rounding up keeps the clock from falling a fraction of a tick short of the time given to the
    // director.
    m_clock.advance(std::chrono::ceil<support::Clock::Duration>(std::chrono::duration<double>(seconds)));
    Director::instance().step(seconds);
}

void EngineFixture::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        runFrame(kFrame);
}

void EngineFixture::advance(float seconds)
{
    double left = seconds;
    // The small margin keeps rounding from leaving a sliver of time as an extra frame. For 0.1
    // seconds two whole frames run here and the remainder, about 0.0333, is the third and last.
    // Zero seconds still runs one frame.
    for (; left > kFrame + 1e-4; left -= kFrame)
        runFrame(kFrame);
    runFrame(static_cast<float>(left));
}

void EngineFixture::tap(Vec2 location)
{
    input::touchBegan(location);
    input::touchEnded(location);
}

void EngineFixture::tap(const Node* node)
{
    // A failed ASSERT returns from this function, so a null node is not dereferenced below.
    ASSERT_NE(node, nullptr) << "there is nothing to tap";
    tap(node->getWorldBounds().center());
}

void EngineFixture::drag(Vec2 from, Vec2 to, int frames)
{
    input::touchBegan(from);
    for (int i = 1; i <= frames; ++i) {
        // The last step has i equal to `frames`, so the touch arrives exactly at `to` before the
        // release. With zero frames there is no move at all, just a press and a release.
        input::touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    input::touchEnded(to);
}

Rgb EngineFixture::pixelAt(Vec2 location)
{
    Director& director = Director::instance();
    // Comparing draw lists is what lets many reads of an unchanged scene share one capture.
    if (const DrawList& list = director.buildDrawList(); !list.looksLike(m_shownList)) {
        m_shownList = list;
        m_screen = director.captureScreen();
        EXPECT_FALSE(m_screen.pixels.empty()) << "there is no graphics context";
    }
    const Vec2 pixel = location * m_shownList.getPixelScale();
    // World points count upwards from the bottom, while picture rows count down from the top. At a
    // scale of 1 and a height of 720, y = 0 is row 719. The point must lie on the screen.
    return m_screen.pixelAt(static_cast<int>(pixel.x), m_screen.height - 1 - static_cast<int>(pixel.y)).rgb();
}

std::size_t EngineFixture::drawCalls()
{
    return Director::instance().buildDrawList().getBatches().size();
}

void EngineFixture::writeFile(const std::string& name, std::string_view content)
{
    ASSERT_TRUE(files::write((m_folder / name).string(), content));
}

void EngineFixture::writeImage(const std::string& name, int width, int height, Rgba color)
{
    // The subfolder has to exist before the picture is saved into it.
    std::filesystem::create_directories((m_folder / name).parent_path());
    ASSERT_TRUE(Image::filled(width, height, color).save((m_folder / name).string()));
}

SpriteFrame EngineFixture::solidFrame(Size size, Rgba color, std::string_view name)
{
    const Image image = Image::filled(static_cast<int>(size.width), static_cast<int>(size.height), color);
    const SpriteFrame frame = SpriteFrame::whole(Texture::fromImage(image));
    if (!name.empty())
        FrameCache::instance().add(name, frame);
    return frame;
}

::testing::AssertionResult isNear(Rgb actual, Rgb expected, int tolerance)
{
    // The largest difference of the three channels decides, so one channel that is far off is not
    // averaged away by two that match.
    const int distance =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    return ::testing::AssertionResult(distance <= tolerance) << actual << " against " << expected;
}

::testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance)
{
    return ::testing::AssertionResult((actual - expected).length() <= tolerance) << actual << " against " << expected;
}

// These operators stand in the namespace of their types, where GoogleTest finds them by
// argument-dependent lookup and prints readable values in failure messages.
std::ostream& operator<<(std::ostream& out, Vec2 point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}
std::ostream& operator<<(std::ostream& out, Size size)
{
    return out << size.width << " x " << size.height;
}
std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << rect.size() << " at " << rect.origin();
}

std::ostream& operator<<(std::ostream& out, Rgb color)
{
    // The unary plus promotes a channel to int, so it is printed as a number and not as a
    // character.
    return out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

} // namespace engine
