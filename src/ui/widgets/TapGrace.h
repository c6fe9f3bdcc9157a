#pragma once

#include "support/Clock.h"

#include <optional>

namespace engine {
class Node;
}

/// Quicker than anyone sees a new control and decides on it, slower than the slide that brings the turn's buttons in.
inline constexpr support::Clock::Duration kSwapGrace = std::chrono::milliseconds(400);

/// The moment from which a control that has taken the place of another under the player's finger takes taps. A tap
/// that begins sooner after the swap was aimed at what stood there before. With no swap, at once.
support::Clock::Duration tapsFrom(std::optional<support::Clock::Duration> swapped);

/// Every control at or below the node, as they stand now, ignores the touches that begin before that moment, and so
/// does every popup there that closes on a touch outside its panel.
void ignoreTapsUntil(engine::Node* node, support::Clock::Duration moment);

/// For a panel or popup that a tap has just opened, once it is built: its buttons may lie where that tap was, and the
/// second click of a double click must not press them.
void ignoreTapsAfterOpening(engine::Node* node);
