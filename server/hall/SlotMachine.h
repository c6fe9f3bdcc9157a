#pragma once

#include "server/Rigging.h"

namespace server {

/// How many times the bet each row of the client's help page pays: ten triples, nine ways to have two of the three
/// best symbols, and three ways to have any other two.
inline constexpr std::array kSlotPayTable{1000, 100, 50, 20, 10, 8, 8, 5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2};

Reels spinReels(Generator& generator);

/// How many times the bet the reels pay; 0 for a loss.
int slotMultiplier(const Reels& reels);

} // namespace server
