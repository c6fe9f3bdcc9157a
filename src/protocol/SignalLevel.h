#pragma once

#include <chrono>

namespace protocol {

/// The signal bars of a probe that got no answer.
inline constexpr int kNoSignal = 0;

/// The signal bars, 1 to 4, that a probe's round trip earns: one fewer for every 400 ms.
constexpr int signalLevel(std::chrono::microseconds roundTrip)
{
    using namespace std::chrono_literals;
    return 1 + (roundTrip < 1200ms) + (roundTrip < 800ms) + (roundTrip < 400ms);
}

} // namespace protocol
