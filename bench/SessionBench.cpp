// What a table that stays open all night costs in memory, with the client's and the server's heaps told apart.

#include "app/ZelcoMain.h"
#include "bench/Heap.h"
#include "bench/Play.h"
#include "bench/Report.h"
#include "bench/Sections.h"
#include "engine/audio/Audio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace bench {
namespace {

using heap::Side;

constexpr int kFirstHands = 100;
constexpr int kMiddleHands = 1000;
/// A long session draws one frame in this many, which is enough to bring its textures to the graphics driver.
constexpr int kDrawInterval = 200;
/// A reading is the least of this many ends of hands, because a thrown prop holds megabytes for as long as it plays.
/// With five, the client's growth to hand 1,000 varied from -0.6 to 0.1 MB between runs; with ten, by 0.01 MB.
constexpr int kSamples = 10;
static_assert(kSessionLeastHands >= kMiddleHands + kSamples);
/// What the allocator's figure may hold beyond what this count can see: its arenas' headers, and the small blocks
/// that each thread keeps to hand out again, which its figure takes to be in use.
constexpr double kAllocatorSlack = 1;
constexpr double kBytesPerMegabyte = 1 << 20;

int g_hands = kSessionHands;

struct Reading {
    double client = 0;
    double server = 0;
    double allocated = 0;
    /// The allocator's figure less this count's for the same blocks: the farthest of the samples.
    double unseen = 0;
    double anonymous = 0;
    double resident = 0;
};

Reading readNow()
{
    const double allocated = heap::allocatedMemory();
    return {heap::liveMemory(Side::Client), heap::liveMemory(Side::Server), allocated,
            allocated - heap::heldMemory(), anonymousMemory(getpid()),      residentMemory(getpid())};
}

/// Reads what the client keeps beyond its swept caches: the sounds are stopped, and the caches swept twice, which
/// drops whatever nothing has held since the first. A sweep once a minute does the same over time, so a reading no
/// longer depends on how long ago the last one was, or on which effects the last minute happened to play.
Reading readSettled()
{
    engine::audio::stopAllEffects();
    ReleaseIdleMemory();
    ReleaseIdleMemory();
    return readNow();
}

double farthest(double a, double b)
{
    return std::abs(a) > std::abs(b) ? a : b;
}

Reading least(const Reading& a, const Reading& b)
{
    return {std::min(a.client, b.client), std::min(a.server, b.server),       std::min(a.allocated, b.allocated),
            farthest(a.unseen, b.unseen), std::min(a.anonymous, b.anonymous), std::min(a.resident, b.resident)};
}

/// Such as "5,000".
std::string handName(int hand)
{
    return hand < 1000 ? fmt::format("{}", hand) : fmt::format("{},{:03}", hand / 1000, hand % 1000);
}

/// Plays on to the end of hand `hand`.
Reading readingAt(Play& play, int& handsPlayed, int hand)
{
    play.playHands(hand - kSamples + 1 - handsPlayed);
    Reading reading = readSettled();
    for (int i = 1; i < kSamples; ++i) {
        play.playHands(1);
        reading = least(reading, readSettled());
    }
    handsPlayed = hand;
    return reading;
}

/// What each side has added between two readings.
void printGrowth(int from, int to, const Reading& before, const Reading& after, Target clientTarget)
{
    printFigure(fmt::format("hand {} to hand {}: growth of the client's heap", handName(from), handName(to)),
                after.client - before.client, "MB", clientTarget);
    printFigure("  of the server's heap", after.server - before.server, "MB", under(1));
    printFigure("  of the heap in use, both sides", after.allocated - before.allocated, "MB");
    printFigure("  of the anonymous resident set, both sides", after.anonymous - before.anonymous, "MB");
    printFigure("  of the resident set, both sides", after.resident - before.resident, "MB");
}

} // namespace

void setSessionHands(int hands)
{
    g_hands = hands;
}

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
    printGrowth(kFirstHands, kMiddleHands, early, middle, under(1));
    const Reading last = readingAt(play, handsPlayed, g_hands);
    printGrowth(kMiddleHands, g_hands, middle, last, under(2));
    // What the client still keeps after its caches have been swept a hundred times grows with the hands it plays.
    printFigure("  of the client's heap, a hand",
                (last.client - middle.client) * kBytesPerMegabyte / (g_hands - kMiddleHands), "bytes", under(20));
    printFigure("the allocator's figure beyond the count's, at its farthest",
                farthest(farthest(early.unseen, middle.unseen), last.unseen), "MB", within(kAllocatorSlack));
}

} // namespace bench
