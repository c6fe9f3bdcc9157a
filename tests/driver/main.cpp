// velmora-drive: plays the real game from a script. See docs/scenarios.md.

#include "engine/scene/Director.h"
#include "support/DecimalOption.h"
#include "tests/driver/NodeQuery.h"
#include "tests/driver/Steps.h"

#include <CLI/CLI.hpp>
#include <json/json.h>

#include <fstream>

#include <unistd.h>

namespace {

using namespace driver;
namespace fs = std::filesystem;

/// Names the run's folder to the process that carries on after a `restart`.
constexpr const char* kResumeVariable = "VELMORA_DRIVE_RESUME";
// Written by saveProgress and read by loadProgress inside the run's folder, so it disappears
// together with that folder.
constexpr const char* kResumeFile = "resume.json";

/// The folder of one run, which is removed at its end.
class RunFolder {
public:
    // A first process lets mkdtemp replace the six X's within name, so name is the real path only
    // after that call. A resumed process skips the call and takes over the folder that the
    // variable names.
    RunFolder()
    {
        const char* resumed = std::getenv(kResumeVariable);
        std::string name = fs::temp_directory_path() / "velmora-drive-XXXXXX";
        if (!resumed && !mkdtemp(name.data()))
            fail("cannot make the folder {}", name);
        m_path = resumed ? resumed : name;
    }

    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do. A successful execv runs no destructors, so the folder survives a
    // restart and the last process removes it.
    ~RunFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// nextLine is an index into the loaded lines, not a line number of the script.
void saveProgress(Stage& stage, std::size_t nextLine, double secondsAway)
{
    const StageOptions& options = stage.options();
    Json::Value state;
    state["line"] = Json::UInt64(nextLine);
    state["port"] = options.port;
    // Whole seconds are stored, so a fraction may be lost; the extra second keeps the clock from
    // running backwards over the restart. With a wall time of 100.7 cut to 100 and 60 seconds
    // away, the next process starts at 161.
    state["time"] = Json::Int64(std::chrono::system_clock::to_time_t(support::Clock::wallTime()) + 1 + secondsAway);
    state["country"] = options.game.country;
    state["language"] = options.game.language;
    for (const auto& [name, value] : stage.variables)
        state["variables"][name] = value;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // well before execv replaces the process.
    std::ofstream(options.folder / kResumeFile) << state;
}

/// Null in a run's first process.
Json::Value loadProgress(StageOptions& options)
{
    Json::Value state;
    // Without the file the options stay as the command line left them.
    if (std::ifstream file{options.folder / kResumeFile}; file && file >> state) {
        options.port = static_cast<std::uint16_t>(state["port"].asUInt());
        options.startTime = std::chrono::system_clock::from_time_t(state["time"].asInt64());
        options.game.country = state["country"].asString();
        options.game.language = state["language"].asString();
    }
    return state;
}

enum class Outcome { Passed, Failed, Restart };

// Takes the options by value, because loadProgress overwrites some of them. That has to happen
// before the stage is built from them.
Outcome play(const std::vector<Line>& lines, StageOptions options)
{
    const Json::Value progress = loadProgress(options);
    Stage stage(options);
    for (const std::string& name : progress["variables"].getMemberNames())
        stage.variables[name] = progress["variables"][name].asString();

    for (std::size_t i = progress["line"].asUInt64(); i < lines.size(); ++i) {
        const Line& line = lines[i];
        try {
            if (line.words[0] == "restart") {
                // Saving i + 1 carries on after the `restart` itself; saving i would restart for
                // ever.
                saveProgress(stage, i + 1, Arguments(line.words, {}).numberOr(1, 0));
                return Outcome::Restart;
            }
            runLine(stage, line);
        } catch (const std::exception& error) {
            // The tree is printed here because returning destroys the stage.
            fmt::print("{}", describeTree(engine::Director::instance().getRunningScene()));
            fmt::print("{}:{}: {}\n    FAILED: {}\n", line.file.lexically_normal().string(), line.number, line.text,
                       error.what());
            return Outcome::Failed;
        }
    }
    return Outcome::Passed;
}

} // namespace

int main(int argc, char** argv)
try {
    // A scenario reads the same on every machine, whatever its locale.
    StageOptions options{.game = {.country = "US", .language = "en"}};
    std::string script;
    CLI::App commandLine("Plays Velmora from a script, without a window.");
    commandLine.add_option("script", script, "The steps, one a line")->required();
    support::addDecimalOption(commandLine, "--seed", options.seed,
                              "Decides the cards and every other chance (default: 1)");
    commandLine.add_option("--gallery", options.gallery, "Saves a screenshot there at each `inspect`")
        ->type_name("DIR");
    addGameOptions(commandLine, options.game);
    CLI11_PARSE(commandLine, argc, argv);
    // The false leaves alone a driver that the caller's environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", false);

    // Made before the stage and destroyed after it, since the stage lives only inside play.
    const RunFolder folder;
    options.folder = folder.path();
    const Outcome outcome = play(loadScript(script), options);
    if (outcome == Outcome::Restart) {
        // Only a new process proves that nothing but the files was carried over.
        std::fflush(nullptr);
        // The RunFolder of the next process reads this. The same argv is parsed again there, so
        // options such as the seed need no place in the saved progress.
        setenv(kResumeVariable, folder.path().c_str(), true);
        // execv returns only when it fails, so the line after it needs no condition.
        execv(fs::read_symlink("/proc/self/exe").c_str(), argv);
        fail("cannot restart");
    }
    if (outcome == Outcome::Failed)
        return EXIT_FAILURE;
    // The last line of a good run, sent before the leak checker's work at exit, which may crash without flushing.
    fmt::print("velmora-drive: every step passed\n");
    std::fflush(stdout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
