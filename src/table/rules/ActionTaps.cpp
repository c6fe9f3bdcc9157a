/*
 * Adds the grace to the moment the choices left, or gives the earliest possible moment when there
 * were none.
 */
#include "table/rules/ActionTaps.h"

namespace rules {

Ticks actionTapsFrom(std::optional<Ticks> choicesLeft)
{
    return choicesLeft ? *choicesLeft + kSwapGrace : Ticks::min();
}

} // namespace rules
