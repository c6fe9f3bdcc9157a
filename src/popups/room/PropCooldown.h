#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Label;
class Node;
} // namespace engine

/// How long a panel of props is still blocked after the use at that time, in whole seconds; 0 when it is free.
std::int64_t propCooldownLeft(std::int64_t lastUse);

/// Counts the seconds down on the label, and then removes it and the cover that lies over the props. The timer runs on
/// the cover, so it ends with the panel.
void runPropCooldown(std::string_view timerKey, std::int64_t seconds, engine::Node* cover, engine::Label* label);
