#pragma once

#include <cstdint>

/// Places are numbered clockwise round the table, from 1 at the top right; server seats also start at 1.
inline constexpr int kPlaceCount = 9;
inline constexpr int kBottomPlace = 5;
inline constexpr int kBoardCardCount = 5;

/// How far the running hand has come. From the flop to the river the value is also the number of board cards.
enum class TablePhase : int {
    None = 0,
    Started = 1,
    Preflop = 2,
    Flop = 3,
    Turn = 4,
    River = 5,
    Ending = 6,
    Over = 7,
};

/// No betting is under way: the hand has not been dealt yet, or is being paid out, or is over.
constexpr bool isBetweenHands(TablePhase phase)
{
    return phase == TablePhase::Started || phase == TablePhase::Ending || phase == TablePhase::Over;
}

constexpr int boardCardCount(TablePhase phase)
{
    return phase >= TablePhase::Flop && phase <= TablePhase::River ? static_cast<int>(phase) : 0;
}

/// An action as the wire names it. The client sends only Fold to Raise: an all-in travels as a raise.
enum class PlayerAction : std::uint8_t {
    None = 0,
    Fold = 1,
    Check = 2,
    Call = 3,
    Raise = 4,
    BigBlind = 5,
    SmallBlind = 6,
    AllIn = 7,
};

/// What a seat shows about its player. The values between Won and BigBlind are winners: see winnerState().
enum class HandState : int {
    Waiting = 0,
    Folded = 2,
    Called = 3,
    Checked = 4,
    Raised = 5,
    AllIn = 6,
    Won = 7, ///< Won a pot without showing a hand.
    BigBlind = 19,
    SmallBlind = 20,
    Out = 21,
    AtShowdown = 22,
};

/// The state of a player who won a pot with a hand type from 1 to 11, or with 0 when no hand was shown.
constexpr HandState winnerState(int handType)
{
    return static_cast<HandState>(static_cast<int>(HandState::Won) + handType);
}

constexpr bool isWinnerState(HandState state)
{
    return state >= HandState::Won && state < HandState::BigBlind;
}

/// The action buttons that the local player's turn offers.
enum class ButtonSet : int {
    None = 0,
    PreActionSent = 1,
    FoldCallRaise = 2,
    FoldCheckRaise = 3,
    FoldAllIn = 4,
    FoldCallAllIn = 5,
    FoldCall = 6,
    FoldCheckAllIn = 7,
};

/// What the local player chose ahead of his turn.
enum class PreAction : int {
    None = 0,
    CheckOrFold = 1,
    CheckOrCallShown = 2,
    CallAny = 3,
};

/// The local player's standing at the table.
enum class UserStatus_t : int {
    Watching = 1,
    Waiting = 2, ///< Seated, and dealt in from the next hand.
    Playing = 3,
    StoodUp = 4, ///< Also after a refused sit-down.
};

/// Which hole cards the local player wants shown when the hand ends.
enum class ShowCardChoice : std::int16_t {
    None = 0,
    First = 1,
    Second = 2,
    Both = 3,
};

/// How the next table is reached.
enum class EnterRoomMode : std::int16_t {
    Redirected = 0,
    QuickStart = 1,
    ChosenStake = 2,
    FollowPlayer = 3,
    LobbyQuickStart = 4, ///< Always leads to a chip table.
};

/// What a table is played for. Only chip tables have the treasure box.
enum class RoomType : std::int16_t {
    Chips = 1,
    Diamonds = 2,
};
