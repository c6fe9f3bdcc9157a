/*
 * Reads the soak factor from the environment; text without a number, zero and negatives give 1.
 */
#include "tests/fuzz/Dice.h"

#include <algorithm>
#include <cstdlib>

namespace fuzz {

int soakFactor()
{
    const char* const factor = std::getenv("VELMORA_SOAK");
    return factor ? std::max(std::atoi(factor), 1) : 1;
}

} // namespace fuzz
