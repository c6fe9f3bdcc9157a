#pragma once

#include "tests/driver/Survey.h"
#include "tests/fuzz/Dice.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace driver {

class Stage;

/// Works the game at random through the real input. It prefers what it has not tried yet, and buttons that lead to
/// such things, so that it gets deep into the screens. At a table it also sits down and plays. It never quits the game.
/// With VELMORA_TRACE set, it prints everything that it does.
class Monkey {
public:
    Monkey(Stage& stage, std::uint64_t seed) : m_stage(stage), m_dice(seed) {}

    /// One tap, drag, key or text, and the pause after it.
    void gesture();

    // MonkeyMishaps.cpp

    /// One thing from outside: a link is cut, the server goes or comes back, the game is minimised, and the like.
    void mishap();
    /// Brings the server back if it is away.
    void endMishaps();

    // MonkeyChecks.cpp

    /// At a table, the hand must play out and leave the stacks that the server has.
    void expectTableInStep();
    /// Does what a player would to get to the lobby, logged in and with no popup open, and fails if he cannot.
    void returnToLobby();
    /// The balances in the lobby must come to be the server's.
    void expectBalancesInStep();

    /// What has been seen and done so far, in a few lines.
    std::string report() const;

private:
    Survey look();
    double curiosity(const std::string& target, int depth) const;
    const Target& chooseTarget(const Survey& survey);
    engine::Vec2 anyPoint();
    void tap(const Target& target);
    void touch(engine::Vec2 from, engine::Vec2 to);
    void pressBack();
    void type();
    bool playPoker(const Survey& survey);
    void pause();
    void stepTowardsLobby(const Survey& survey, int attempt);
    void note(const std::string& kind, const std::string& detail = {});

    Stage& m_stage;
    fuzz::Dice m_dice;
    /// While above 0, gestures follow each other faster than any animation.
    int m_franticGestures = 0;
    /// While above 0, a table is for playing only.
    int m_pokerGestures = 0;
    std::string m_lastTapped;

    /// The targets of each screen; how often each was tapped; and the screen that came to the front after it.
    std::map<std::string, std::set<std::string>> m_targets;
    std::map<std::string, int> m_taps;
    std::map<std::string, std::string> m_leadsTo;
    std::set<std::string> m_visited;
    std::map<std::string, int> m_deeds;
};

} // namespace driver
