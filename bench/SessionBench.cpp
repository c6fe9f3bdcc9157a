// What a table that stays open all night costs in memory, with the client's and the server's heaps told apart.

#include "bench/Heap.h"
#include "bench/Play.h"
#include "bench/Report.h"
#include "bench/Sections.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include <unistd.h>

namespace bench {
namespace {

using heap::Side;

constexpr int kFirstHands = 100;
constexpr int kMiddleHands = 1000;
constexpr int kAllHands = 5000;
/// A long session draws one frame in this many, which is enough to bring its textures to the graphics driver.
constexpr int kDrawInterval = 200;
/// A reading is the least of this many ends of hands, because a thrown prop holds megabytes for as long as it plays,
/// and a sweep keeps the sounds that are still playing: the mixer plays in real time, not on the virtual clock. With
/// five, the client's growth to hand 1,000 varied from -0.6 to 0.1 MB between runs; with ten, by 0.01 MB.
constexpr int kSamples = 10;

struct Reading {
    double client = 0;
    double server = 0;
    double allocated = 0;
    double anonymous = 0;
    double resident = 0;
};

Reading readNow()
{
    return {heap::liveMemory(Side::Client), heap::liveMemory(Side::Server), heap::allocatedMemory(),
            anonymousMemory(getpid()), residentMemory(getpid())};
}

Reading least(const Reading& a, const Reading& b)
{
    return {std::min(a.client, b.client), std::min(a.server, b.server), std::min(a.allocated, b.allocated),
            std::min(a.anonymous, b.anonymous), std::min(a.resident, b.resident)};
}

/// Plays on to the end of hand `hand`.
Reading readingAt(Play& play, int& handsPlayed, int hand)
{
    play.playHands(hand - kSamples + 1 - handsPlayed);
    Reading reading = readNow();
    for (int i = 1; i < kSamples; ++i) {
        play.playHands(1);
        reading = least(reading, readNow());
    }
    handsPlayed = hand;
    return reading;
}

/// What each side has added between two readings.
void printGrowth(const char* interval, const Reading& before, const Reading& after, Target clientTarget)
{
    printFigure(fmt::format("{}: growth of the client's heap", interval), after.client - before.client, "MB",
                clientTarget);
    printFigure("  of the server's heap", after.server - before.server, "MB", under(1));
    printFigure("  of the heap in use, both sides", after.allocated - before.allocated, "MB");
    printFigure("  of the anonymous resident set, both sides", after.anonymous - before.anonymous, "MB");
    printFigure("  of the resident set, both sides", after.resident - before.resident, "MB");
}

} // namespace

void measureLongSession()
{
    heap::startCounting();
    if (!heap::isCounting())
        throw std::runtime_error("the heap is counted only without a sanitizer");
    // Making the stage starts the server and nothing else: the game starts with the first script.
    heap::setSide(Side::Server);
    Play play;
    heap::setSide(Side::Client);
    // The server takes its turn between these two, on this thread.
    bool isSeated = false;
    play.stage().afterGame = [&isSeated, frame = 0]() mutable {
        if (isSeated && frame++ % kDrawInterval == 0)
            drawFrame();
        heap::setSide(Side::Server);
    };
    play.stage().afterServer = [] { heap::setSide(Side::Client); };
    play.run("to-lobby.play");
    play.run("to-full-table.play");
    isSeated = true;

    int handsPlayed = 0;
    const Reading early = readingAt(play, handsPlayed, kFirstHands);
    printFigure("after hand 100: the client's heap", early.client, "MB");
    printFigure("  the server's heap", early.server, "MB");
    printFigure("  the resident set, both sides", early.resident, "MB");
    const Reading middle = readingAt(play, handsPlayed, kMiddleHands);
    printGrowth("hand 100 to hand 1,000", early, middle, under(1));
    printGrowth("hand 1,000 to hand 5,000", middle, readingAt(play, handsPlayed, kAllHands), under(2));
}

} // namespace bench
