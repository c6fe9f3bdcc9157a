// Steps that try to break the game. See docs/testing.md.

#include "engine/scene/Director.h"
#include "server/Control.h"
#include "server/LocalServer.h"
#include "support/Missing.h"
#include "tests/driver/Monkey.h"
#include "tests/driver/PacketFuzzer.h"
#include "tests/driver/Steps.h"

namespace driver {
namespace {

using support::Clock;

/// On average, in gestures.
constexpr double kBetweenMishaps = 25;
constexpr double kBetweenChecks = 250;

/// Every step of a run gets another seed, and the same one each time that the run is repeated.
std::uint64_t nextSeed(Stage& stage)
{
    static std::uint64_t stepsSoFar = 0;
    const auto restartedAfter = stage.options().startTime - support::VirtualClock::kDefaultStart;
    return (stage.options().seed << 32) + restartedAfter.count() + ++stepsSoFar;
}

void comeToRest(Monkey& monkey)
{
    monkey.endMishaps();
    monkey.expectTableInStep();
    monkey.returnToLobby();
    monkey.expectBalancesInStep();
}

void monkey(Stage& stage, const Arguments& args)
{
    stage.game();
    Monkey monkey(stage, nextSeed(stage));
    fuzz::Dice dice(nextSeed(stage));
    // Only the gestures count, so that a long wait for the server takes nothing from them.
    for (std::chrono::duration<double> left(args.number(0) * fuzz::soakFactor()); left.count() > 0;) {
        const Clock::Duration start = Clock::ticks();
        monkey.gesture();
        left -= Clock::ticks() - start;
        if (dice.chance(1 / kBetweenMishaps))
            monkey.mishap();
        if (dice.chance(1 / kBetweenChecks))
            comeToRest(monkey);
        Stage::checkNothingIsMissing();
    }
    if (args.size() < 2 || args[1] != "abruptly")
        comeToRest(monkey);
    fmt::print("{}", monkey.report());
}

void fuzzPackets(Stage& stage, const Arguments& args)
{
    stage.game();
    PacketFuzzer fuzzer(stage, nextSeed(stage));
    Monkey monkey(stage, nextSeed(stage));
    fuzz::Dice dice(nextSeed(stage));
    const bool isTapping = args.size() > 1 && args[1] == "tapping";
    for (int left = args.integer(0) * fuzz::soakFactor(); left > 0; --left) {
        fuzzer.sendOrdinary();
        stage.frame();
        if (dice.chance(0.1))
            engine::Director::instance().buildDrawList();
        // Some faults show only when an animation reaches its end.
        if (dice.chance(0.02))
            stage.wait(2);
        if (isTapping && dice.chance(0.15))
            monkey.gesture();
    }
    fuzzer.sendDisruptive();
    stage.wait(1);
    // A fresh login puts right what the game has been told.
    stage.server().control().dropHallLinks();
    stage.wait(3);
    monkey.returnToLobby();
    // A packet may well have named a head or a card that there is no picture of.
    support::takeMissing();
}

void packet(Stage& stage, const Arguments& args)
{
    std::string digits = args.size() > 1 ? args.rest(1) : "";
    std::erase(digits, ' ');
    std::string body;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        body += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    stage.game();
    deliverPacket(args.integer(0), body);
    stage.frame();
}

} // namespace

Steps stressSteps()
{
    return {
        {"fuzz", fuzzPackets},
        {"monkey", monkey},
        {"packet", packet},
    };
}

} // namespace driver
