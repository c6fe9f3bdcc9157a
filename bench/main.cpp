// velmora-bench: measures the game and prints each figure beside its target. See docs/performance.md.

#include "bench/Process.h"
#include "bench/Report.h"
#include "bench/Sections.h"
#include "support/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace {

using namespace bench;

struct Section {
    const char* name;
    const char* title;
    void (*measure)();
};

// Sections run in this order, whatever the order on the command line.
constexpr Section kSections[] = {
    {"programs", "The programs, in real time", measurePrograms},
    {"table", "A full table", measureTable},
    {"drawing", "Whole frames, with the rasteriser", measureDrawing},
    {"popups", "Popups, first opening, with the rasteriser", measurePopups},
    {"session", "A long session of 5,000 hands, client and server apart", measureLongSession},
    {"engine", "Engine: 1,000 moving sprites", measureEngine},
    {"network", "Network", measureNetwork},
    {"hands", "Hand evaluator", measureHandEvaluator},
};

// Runs one section in a process of its own and passes its lines on. A failure there surfaces as an
// exception from `readLine`, is caught here, and leaves the other sections to run.
bool run(const Section& section)
try {
    printHeading(section.title);
    // The heading has been flushed by now; text still in the buffer would be copied into the new
    // process and could be printed twice.
    Process process(section.measure);
    for (std::string line; process.readLine(line); std::fflush(stdout))
        fmt::print("{}\n", line);
    return true;
} catch (const std::exception&) {
    fmt::print("  could not be measured\n");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> names;
    for (const Section& section : kSections)
        names.emplace_back(section.name);
    std::vector<std::string> chosen;
    CLI::App commandLine(
        "Measures Velmora and prints each figure beside its target. The programs are measured offscreen, then in an "
        "X11 window on DISPLAY, or on an Xvfb started for them.");
    commandLine.add_option("sections", chosen, "What to measure (default: all)")->check(CLI::IsMember(names));
    int hands = kSessionHands;
    commandLine.add_option("--hands", hands, "Hands that the long session plays, for a trial")
        ->check(CLI::Range(kSessionLeastHands, kSessionHands))
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);
    // Has to come before any section starts, because each works on a copy of this process's state
    // as it is at that moment.
    setSessionHands(hands);

    // Both settings replace what the user's environment holds and are inherited by the sections
    // and the programs that they start.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    support::log::setLevel(support::log::Level::Warning);

    double load = 0;
    getloadavg(&load, 1);
    fmt::print("Velmora on {} processors, load {:.1f} at the start\n", std::thread::hardware_concurrency(), load);
    bool measuredAll = true;
    for (const Section& section : kSections) {
        if (chosen.empty() || std::ranges::count(chosen, section.name) > 0)
            measuredAll &= run(section);
    }
    return measuredAll ? EXIT_SUCCESS : EXIT_FAILURE;
}
