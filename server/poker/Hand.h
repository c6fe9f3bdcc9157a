#pragma once

#include "server/poker/Deal.h"
#include "table/rules/HandEvaluator.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace server {

/// The numbers are those of the wire, where an all-in is a call or a raise that leaves no stack.
enum class Action { None = 0, Fold = 1, Check = 2, Call = 3, Raise = 4, BigBlind = 5, SmallBlind = 6 };

struct Move {
    Action action = Action::Fold;
    Chips amount = 0; ///< For a call the chips added, for a raise the player's total in this round.
};

/// What the player to act may do. When he may not raise, both bounds are his total after a call.
struct Turn {
    int seat = 0;
    Chips call = 0;
    Chips minRaise = 0;
    Chips maxRaise = 0;
    bool mayRaise = false;

    Move checkOrCall() const { return {call > 0 ? Action::Call : Action::Check, call}; }
    Move checkOrFold() const { return {call > 0 ? Action::Fold : Action::Check}; }
    bool operator==(const Turn&) const = default;
};

struct Contestant {
    int seat = 0;
    Chips stack = 0;
    HoleCards hole{};
    Chips bet = 0;   ///< In this betting round.
    Chips inPot = 0; ///< From the rounds before.
    Action lastAction = Action::None;
    std::optional<Chips> actedAt{}; ///< The bet to match when he last acted in this round.

    bool hasFolded() const { return lastAction == Action::Fold; }
    bool canBet() const { return !hasFolded() && stack > 0; }
};

struct Pot {
    Chips amount = 0;
    Chips entry = 0; ///< What a player must have put in to have a claim on it.
};

struct PotResult {
    struct Winner {
        int seat = 0;
        Chips stackAfter = 0;
        rules::BestHand hand; ///< Empty unless there was a showdown.
    };
    Chips amount = 0;
    std::vector<Winner> winners;
};

/// One hand of no-limit hold'em, from the blinds to the payout. It knows no sockets and no time: its owner plays
/// moves while there is a `turn`, then calls `closeRound`, and after that `dealStreet` or, at the end, `settle`.
class Hand {
public:
    /// Posts the blinds. `stacks` holds at least two seats, the button among them.
    Hand(const std::map<int, Chips>& stacks, int button, Chips smallBlind, const Deal& deal);

    /// In the order of play: from the button's left round to the button.
    const std::vector<Contestant>& players() const { return m_players; }
    const Contestant& player(int seat) const;
    std::span<const POKERCARD> board() const { return {m_board.data(), m_boardCount}; }
    Chips bigBlind() const { return m_bigBlind; }
    int contenderCount() const;

    /// The main pot first. Bets of the running round are not in them yet.
    std::vector<Pot> pots() const;

    const std::optional<Turn>& turn() const { return m_turn; }

    /// Plays a move for the player to act. An illegal one changes nothing and gives false.
    bool play(Move move);

    /// Folds a player who leaves, in turn or not. What he has bet stays in the pot.
    void forfeit(int seat);

    /// Takes chips off the table for a tip. It must leave the player something.
    void withdraw(int seat, Chips amount);

    /// Moves the bets into the pots. Gives the seat that got an uncalled bet back, if any.
    std::optional<int> closeRound();

    bool hasNextStreet() const;
    void dealStreet();

    /// True once nobody will be asked to act again.
    bool isDecided() const;

    /// Pays every pot, the main pot first. Odd chips go to the winners nearest to the button's left.
    std::vector<PotResult> settle();

private:
    Contestant& contestant(int seat);
    void putIn(Contestant& player, Chips amount);
    void raise(Contestant& player, Chips total);
    std::optional<Turn> turnOf(const Contestant& player) const;
    void passTurnFrom(std::size_t index);
    std::vector<PotResult::Winner> winnersOf(const Pot& pot) const;

    std::vector<Contestant> m_players;
    std::array<POKERCARD, kBoardSize> m_board;
    std::size_t m_boardCount = 0;
    Chips m_bigBlind;
    Chips m_betToMatch;
    Chips m_fullRaise;
    std::size_t m_actor = 0;
    std::optional<Turn> m_turn;
};

/// A player's best hand from his hole cards and the board so far.
rules::BestHand bestHand(const HoleCards& hole, std::span<const POKERCARD> board);

} // namespace server
