#pragma once

/// The z-orders of what a seat draws.
namespace seatLayer {

// In the seat, in the table scene, and in the scene's upper layer.
inline constexpr int kPanel = 1;
inline constexpr int kFelt = 200;
inline constexpr int kChatBubble = 2000;

// In the seat button.
inline constexpr int kHead = 8;
inline constexpr int kState = 10;
inline constexpr int kCountdown = 18;
inline constexpr int kPlate = 20;

// On the seat's layer of the felt.
inline constexpr int kFoldedCards = 8;
inline constexpr int kHalos = 20;
inline constexpr int kWinEffect = 28;
inline constexpr int kShownCards = 40;
inline constexpr int kHandName = 60;
inline constexpr int kAward = 80;
inline constexpr int kBet = 201;
inline constexpr int kBetChips = 202;

} // namespace seatLayer
