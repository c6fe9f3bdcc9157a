#pragma once

#include "support/Clock.h"

#include <cstdint>

/// The wall clock in microseconds since 1970.
inline std::int64_t ustime()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(support::Clock::wallTime().time_since_epoch()).count();
}

/// The wall clock in milliseconds since 1970.
inline std::int64_t mstime()
{
    return ustime() / 1000;
}
