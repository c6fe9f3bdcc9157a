// Scripts walk through the game and open every popup. Whatever appears is timed, under the name of its class.

#include "bench/Play.h"
#include "bench/Process.h"
#include "bench/Report.h"
#include "bench/Sections.h"
#include "engine/scene/Director.h"
#include "ui/widgets/PopuLayer.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <typeindex>

namespace bench {
namespace {

constexpr const char* kTours[] = {"login-popups.play", "lobby-popups.play", "shop-popups.play", "table-popups.play"};
/// Long enough for a popup to have grown in and to have been filled with the server's answer.
constexpr int kOpeningFrames = 10;
constexpr std::size_t kSlowestShown = 5;

struct Opening {
    int frames = 0;
    double longestFrame = 0;
};

using Openings = std::map<std::type_index, Opening>;

void noteFrame(const engine::Node& node, double time, Openings& openings)
{
    if (!node.isVisible())
        return;
    // The base class by itself is only the mask under a popup.
    if (dynamic_cast<const CPopuLayer*>(&node) && typeid(node) != typeid(CPopuLayer)) {
        if (Opening& opening = openings[typeid(node)]; opening.frames++ < kOpeningFrames)
            opening.longestFrame = std::max(opening.longestFrame, time);
    }
    for (const engine::Node* child : node.getSubnodes())
        noteFrame(*child, time, openings);
}

/// Prints a line for each popup: its time and its name.
void takeTour(const char* script)
{
    Play play;
    Openings openings;
    double start = wallTime();
    play.stage().afterServer = [&] { start = wallTime(); };
    play.stage().afterGame = [&] {
        drawFrame();
        // The stage holds each frame until the loader threads are idle, for its virtual clock; the game never does.
        const double waited = play.stage().waitedSeconds() * 1e3;
        noteFrame(*engine::Director::instance().getRunningScene(), wallTime() - start - waited, openings);
    };
    play.run(script);

    for (const auto& [type, opening] : openings) {
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        fmt::print("{} {}\n", opening.longestFrame, name.get());
    }
}

} // namespace

void measurePopups()
{
    std::map<std::string, double> times;
    for (const char* script : kTours) {
        Process tour([script] { takeTour(script); });
        for (std::string line; tour.readLine(line);) {
            double& time = times[line.substr(line.find(' ') + 1)];
            time = std::max(time, std::stod(line));
        }
    }

    std::vector<std::pair<double, std::string>> ranking;
    for (const auto& [name, time] : times)
        ranking.emplace_back(time, name);
    std::ranges::sort(ranking, std::greater());
    printFigure(fmt::format("median of {} popups", ranking.size()), ranking.at(ranking.size() / 2).first, "ms");
    // On a quiet machine, so that a slower one stays within 50 ms.
    constexpr Target kTarget = atMost(35);
    const auto isSlow = [&](const auto& popup) { return popup.first > kTarget.limit; };
    printFigure("popups that miss the target", static_cast<double>(std::ranges::count_if(ranking, isSlow)), "");
    for (std::size_t i = 0; i < std::min(kSlowestShown, ranking.size()); ++i)
        printFigure(fmt::format("{}{}", i == 0 ? "slowest: " : "  then ", ranking[i].second), ranking[i].first, "ms",
                    kTarget);
}

} // namespace bench
