#pragma once

#include "ui/widgets/Press.h"

#include <cstdint>
#include <string>

class CCoinNode;

// What the lobby and the two halls have in common on screen.

namespace lobby {

/// The small buttons and the tabs of the halls.
inline constexpr PressFeedback kHallPress{.scale = 1.15f, .shade = 155};

/// How long a screen takes to slide away, and how far a hall's top bar travels.
inline constexpr float kExitSeconds = 0.3f;
inline constexpr int kTopBarTravel = 148;

/// An online count that says nothing.
inline constexpr int kUnknownCount = -1;
/// The players online in all, or `kUnknownCount` until the server has told any count: the game's stand-in is not shown.
int onlineCountTold();

/// Replaces a button's own picture by a looping animation of "Anim/skeleton/<skeleton>".
void AddBtnEffect(engine::Widget* button, const std::string& skeleton, std::string_view animation);

/// One of the player's balances in the lobby's digits.
CCoinNode* addCounter(std::string_view name, engine::Node* parent);
/// Shows nothing until the login has told the player's balances: a 0 there would be the game's, not the server's.
void showAmount(CCoinNode* counter, std::int64_t amount);
/// Starts the digits at a point, which is level with their middle.
void alignCounter(CCoinNode* counter, engine::Vec2 start);

bool isDiamondExchangeOn();

} // namespace lobby
