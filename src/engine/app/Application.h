#pragma once

namespace engine {

/// The game, as the main loop sees it.
class Application {
public:
    virtual ~Application() = default;

    /// The engine is ready: start up and hand the director the first scene. False ends the program.
    virtual bool onLaunched() = 0;
    /// The window was minimised, or came back. No frames run in between.
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    /// The last call. Background work and scenes have ended; the scheduler, events and caches are still there.
    virtual void onShutdown() {}
};

} // namespace engine
