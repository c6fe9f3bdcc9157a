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
    /// `error`, when something that it needs is missing; unless the run is headless, a message box also tells it. On a
    /// profile that cannot be written the game starts only to say so in its own dialog, and `error` holds the line too.
    static std::unique_ptr<DesktopGame> start(const GameOptions& options, std::string& error);

    ~DesktopGame();

    /// What the program ends with once the loop has run: a failure's when the game could only tell why it cannot play.
    int exitCode() const { return m_exitCode; }

    /// Run it, or step it frame by frame.
    engine::MainLoop& loop() { return *m_loop; }
    DesktopJavaSide& javaSide() { return *m_javaSide; }

private:
    DesktopGame();

    int m_exitCode = 0;
    // The loop is last because its shutdown calls the other two.
    std::unique_ptr<DesktopJavaSide> m_javaSide;
    std::unique_ptr<GameApplication> m_application;
    std::unique_ptr<engine::MainLoop> m_loop;
};
