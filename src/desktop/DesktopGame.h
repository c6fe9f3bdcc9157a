#pragma once

#include "desktop/Options.h"

#include <memory>
#include <string>

namespace engine {
class MainLoop;
}
class DesktopJavaSide;
class GameApplication;

/// The whole game on a desktop: its settings, resources and profile, the stand-in for the Java side, and the engine.
/// The program, the script driver and the tests all start it here. There is one at a time, and destroying it shuts the
/// game down in order, whatever it is doing.
class DesktopGame {
public:
    /// How many threads Mesa's software rasteriser starts for the window, unless the user sets the variable.
    static constexpr const char* kSoftwareThreadsVariable = "LP_NUM_THREADS";
    static constexpr int kSoftwareThreads = 2;

    /// Launches the game from the resources and the velmora.json that lie beside the program. Null, with one line in
    /// `error`, when something that it needs is missing.
    static std::unique_ptr<DesktopGame> start(const GameOptions& options, std::string& error);

    ~DesktopGame();

    /// Run it, or step it frame by frame.
    engine::MainLoop& loop() { return *m_loop; }
    DesktopJavaSide& javaSide() { return *m_javaSide; }

private:
    DesktopGame();

    // The loop is last because its shutdown calls the other two.
    std::unique_ptr<DesktopJavaSide> m_javaSide;
    std::unique_ptr<GameApplication> m_application;
    std::unique_ptr<engine::MainLoop> m_loop;
};
