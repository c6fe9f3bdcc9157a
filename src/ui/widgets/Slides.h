#pragma once

#include <functional>

namespace engine {
class Node;
}

// Panels that slide. Each function first stops the node's actions; `done` runs when the node has arrived.

/// The entrance: jumps by (dx, dy) and, after the delay, comes back to where the node was, overshooting a little.
void MoveSpriteOut(engine::Node* node, int dx, int dy, float delay, float duration, std::function<void()> done = {});
/// The exit: after the delay, backs up a little and leaves by (dx, dy).
void MoveSpriteIn(engine::Node* node, int dx, int dy, float delay, float duration, std::function<void()> done = {});

/// The same two at constant speed.
void MoveSpriteOutLine(engine::Node* node, int dx, int dy, float delay, float duration,
                       std::function<void()> done = {});
void MoveSpriteInLine(engine::Node* node, int dx, int dy, float delay, float duration, std::function<void()> done = {});
