// What happens to the game from outside: its options, the window, the file dialog, the store and the server's presence.

#include "desktop/DesktopGame.h"
#include "desktop/DesktopJavaSide.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "tests/driver/Steps.h"

#include <CLI/CLI.hpp>

namespace driver {
namespace {

void options(Stage& stage, const Arguments& args)
{
    if (stage.isLaunched())
        fail("options go before the first step that plays, or right after a restart");
    CLI::App commandLine;
    addGameOptions(commandLine, stage.options().game);
    commandLine.parse(args.rest(0));
}

void blockFile(Stage& stage, const Arguments& args)
{
    // A folder in the file's place refuses to be replaced by it, even for the superuser, as a full disk would.
    std::error_code error;
    if (!std::filesystem::create_directories(std::filesystem::path(stage.options().game.profile) / args[0], error))
        fail("cannot block {}: {}", args[0], error ? error.message() : "it is there already");
}

void chooseFile(Stage& stage, const Arguments& args)
{
    // A script may choose a screenshot that it has just taken.
    const std::filesystem::path file = exists(args.file(0)) ? args.file(0) : std::filesystem::absolute(args[0]);
    stage.game().javaSide().setFileChooser([file] { return file.string(); });
}

void finishStorePurchase(Stage& stage, const Arguments& args)
{
    stage.game().javaSide().finishStorePurchase(args[0]);
}

void minimise(Stage& stage, const Arguments& args)
{
    stage.game().loop().enterBackground();
    stage.wait(args.number(0));
    stage.game().loop().enterForeground();
}

void expectSound(Stage& stage, const Arguments& args)
{
    stage.game();
    const float volume = args[0] == "music" ? engine::audio::musicVolume() : engine::audio::effectsVolume();
    if ((volume > 0) != (args[1] == "on"))
        fail("the volume is {}", volume);
}

void expectQuit(Stage& stage, const Arguments& args)
{
    if (!stage.waitUntil([] { return engine::Director::instance().isQuitRequested(); }))
        fail("the game is still running");
    const int code = static_cast<int>(args.numberOr(0, EXIT_SUCCESS));
    if (stage.game().exitCode() != code)
        fail("the program would end with {}", stage.game().exitCode());
}

} // namespace

Steps deviceSteps()
{
    return {
        {"block-file", blockFile},
        {"choose-file", chooseFile},
        {"expect-quit", expectQuit},
        {"expect-sound", expectSound},
        {"minimise", minimise},
        {"options", options},
        {"server start", [](Stage& stage, const Arguments&) { stage.startServer(); }},
        {"server stop", [](Stage& stage, const Arguments&) { stage.stopServer(); }},
        {"store finish", finishStorePurchase},
    };
}

} // namespace driver
