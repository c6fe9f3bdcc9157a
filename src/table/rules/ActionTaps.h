#pragma once

#include <chrono>
#include <optional>

namespace rules {

using Ticks = std::chrono::microseconds;

/// Quicker than anyone sees a new button and decides on it, slower than the slide that brings the turn's buttons in.
inline constexpr Ticks kSwapGrace = std::chrono::milliseconds(400);

/// The moment from which the buttons of the player's turn take taps. They stand where the choices made ahead of the
/// turn stood, and a tap that begins soon after those left was aimed at them. With no choices before them, at once.
Ticks actionTapsFrom(std::optional<Ticks> choicesLeft);

} // namespace rules
