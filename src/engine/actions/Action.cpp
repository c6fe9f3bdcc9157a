/*
 * Turns the seconds since an action's start into the fraction that its update() shows.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

bool Action::seek(double elapsed)
{
    // A duration of 0 ends at once and never reaches the division. An infinite one stays at
    // fraction 0.
    const bool isEnd = m_duration == 0 || hasReached(elapsed, m_duration);
    update(isEnd ? 1 : static_cast<float>(std::max(elapsed, 0.0) / m_duration));
    return isEnd;
}

} // namespace engine
