#pragma once

#include "support/Clock.h"

#include <cstdint>

namespace protocol {

/// Whether that many seconds have passed since `lastTime`, which then becomes now.
inline bool takeTurn(std::int64_t& lastTime, std::int64_t seconds)
{
    const std::int64_t now = support::Clock::seconds();
    if (now - lastTime < seconds)
        return false;
    lastTime = now;
    return true;
}

} // namespace protocol
