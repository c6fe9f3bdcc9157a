#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace engine {

/// Which side of the design size is kept. The other grows or shrinks to the screen's aspect.
enum class Fit { Width, Height };

struct FrameStats {
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    /// Totals since the start: frames stepped, and frames that were really rasterised.
    std::uint64_t framesStepped = 0;
    std::uint64_t framesRasterised = 0;
};

/// Owns the running scene, knows the size of the world and moves everything on frame by frame. World coordinates start
/// at the bottom-left corner of the screen. Main thread only.
class Director {
public:
    static Director& instance();

    /// Null before the first scene has started.
    Scene* getRunningScene() const { return m_running; }
    /// The running scene ends and this one starts at the end of the frame's updates; until then both may be used.
    void replaceScene(Scene* scene);
    /// Like `replaceScene`, but the current scene waits, paused, for `popScene`.
    void pushScene(Scene* scene);
    void popScene();

    /// The screen's size in pixels at the start. A window that is resized later only scales the picture.
    Size getFrameSize() const { return m_frameSize; }
    /// Also makes the world that size, until a design size is set.
    void setFrameSize(Size pixels);
    void setDesignSize(Size design, Fit fit);
    /// The size of the world, all of which is visible.
    Size getVisibleSize() const { return m_visibleSize; }

    float getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    /// While paused, the main loop neither steps nor draws.
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    /// Asks the main loop to end after this frame.
    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }

    /// One frame without its picture: background completions, actions, timers, posted tasks, the scene change, the
    /// after-draw event, and the release of the frame's objects.
    void step(float seconds);
    /// The seconds until what the screen shows may change of itself: by an action, a timer that is not polling, a
    /// posted task, background work or a change of scene. Infinite when nothing is due.
    double timeUntilChange() const;
    /// Builds the draw list of the scene as it is now, and counts it, without rasterising.
    const DrawList& buildDrawList();
    /// Shows the scene in the window, unless it looks just as it did last time. Tells whether it was drawn.
    bool present();
    /// Makes the next `present` draw in any case, as after the window was covered.
    void invalidate();
    /// Rasterises the scene as it is now and reads the pixels back. Empty when there is nothing to draw with.
    Image captureScreen();
    /// The draw calls and quads are those of the last draw list built.
    const FrameStats& getStats() const { return m_stats; }

    /// Ends all scenes and goes back to the state at the start. Part of the shutdown.
    void reset();

private:
    static constexpr float kDefaultFrameInterval = 1.0f / 30;

    Director();
    ~Director();

    void changeScene();

    /// The last is the scene that runs, or will after the next change.
    std::vector<Ref<Scene>> m_stack;
    /// Scenes that have left the stack and await their `cleanup`.
    std::vector<Ref<Scene>> m_ended;
    Ref<Scene> m_running;
    Size m_frameSize{1280, 720};
    Size m_visibleSize = m_frameSize;
    float m_frameInterval = kDefaultFrameInterval;
    bool m_paused = false;
    bool m_quitRequested = false;
    FrameStats m_stats;
    std::unique_ptr<DrawList> m_list;
    std::unique_ptr<DrawList> m_shownList;
};

} // namespace engine
