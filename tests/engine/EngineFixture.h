#pragma once

#include "engine/Engine.h"
#include "engine/app/MainLoop.h"
#include "engine/render/DrawList.h"
#include "support/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iosfwd>

namespace engine {

/// A headless engine of 1280 by 720 with an empty running scene, for tests of anything that is made of nodes. Time
/// moves only when the test says so, and a graphics context is made only if it looks at pixels.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    EngineFixture();
    ~EngineFixture() override;

    /// The running scene.
    Scene* scene() const;
    /// Adds the node to the scene and gives it back.
    template <class T>
    T* add(T* node, Vec2 position)
    {
        node->setPosition(position);
        return add(node);
    }
    template <class T>
    T* add(T* node)
    {
        scene()->addChild(node);
        return node;
    }

    /// Runs frames, each after waiting for the background work. The shared clock moves along.
    void step(int frames = 1);
    /// Runs whole frames and a shorter last one, so that exactly this much time passes.
    void advance(float seconds);

    /// A touch and its release through the real dispatch, with no frame in between or after.
    void tap(Vec2 location);
    /// Taps the middle of the node.
    void tap(const Node* node);
    /// Presses, moves in even steps of one frame each, and releases.
    void drag(Vec2 from, Vec2 to, int frames = 6);

    /// The colour on the screen at a world point. Each call rasterises the scene, unless it has not changed.
    Rgb pixelAt(Vec2 location);
    /// The draw calls that the scene would take now.
    std::size_t drawCalls();

    /// A folder of this test's own, first among the search paths and also the writable path. It is removed afterwards.
    const std::filesystem::path& folder() const { return m_folder; }
    /// These write below `folder()`, creating subfolders as needed.
    void writeFile(const std::string& name, std::string_view content);
    void writeImage(const std::string& name, int width, int height, Rgba color = withAlpha(kWhite));
    /// A frame of one colour, put into the frame cache when it is given a name.
    SpriteFrame solidFrame(Size size, Rgba color = withAlpha(kWhite), std::string_view name = {});

    MainLoop& loop() { return *m_loop; }
    support::VirtualClock& clock() { return m_clock; }
    /// Debian's copies of the faces that the game ships.
    static FontFiles systemFonts();

private:
    void runFrame(float seconds);

    support::VirtualClock m_clock;
    std::filesystem::path m_folder;
    std::unique_ptr<MainLoop> m_loop;
    DrawList m_shownList;
    Image m_screen;
};

/// Whether two colours differ by at most `tolerance` in every channel.
::testing::AssertionResult isNear(Rgb actual, Rgb expected, int tolerance = 3);
::testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, Rgb color);

} // namespace engine
