#pragma once

#include "engine/app/Application.h"
#include "engine/text/Fonts.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    /// No window: frames are rasterised only when captured, and the graphics context is made only then.
    bool headless = false;
    FontFiles fonts;
};

/// The engine from start to shutdown; there is one at a time. A program calls `launch` and `run`. A script or a test
/// calls `step` instead of `run`, and uses `input` and `Director` between the frames.
class MainLoop {
public:
    /// Null, with one line in `error`, when the window cannot be opened.
    static std::unique_ptr<MainLoop> open(const WindowOptions& options, std::string& error);

    /// Shuts down in this order: background work, scenes, the application, the `atShutdown` tasks, timers, sound,
    /// caches, fonts, the window.
    ~MainLoop();

    /// Tells the application, which must outlive this loop, that it has launched, and gives its answer.
    bool launch(Application& application);
    /// Handles input, steps and draws at the director's frame interval until the window closes or quitting is
    /// requested.
    void run();
    /// One frame, as long as the time that the clock has moved since the last, but at most 0.25 s. Draws nothing.
    void step();

    /// What minimising and restoring the window do.
    void enterBackground();
    void enterForeground();

    /// Registers a task for the next shutdown, such as closing a device. The last registered runs first. Any thread.
    static void atShutdown(std::function<void()> task);

private:
    MainLoop();

    bool isResting() const;
    /// When the frame after the one that was due then comes: at the director's interval while anything on the screen
    /// moves, and later, on the same beat, while nothing is due to change.
    double frameAfter(double due) const;
    /// Waits at most this long for an event, then handles all that have come, and tells whether any came.
    bool handleWindowEvents(double waitSeconds);

    Application* m_application = nullptr;
    double m_lastStep = 0;
    /// The frames come at the full pace until then, after events from the window system.
    double m_awakeUntil = 0;
    bool m_inBackground = false;
    bool m_hasShownFrame = false;
};

} // namespace engine
