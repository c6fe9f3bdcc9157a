#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// The turning ring that shows while a scene is on its way, a little below the middle of the screen. Its nodes are in
/// the login scene's layout.
void addLoadingSpinner(engine::Node* parent);
/// The same ring at a point of the parent, where a popup waits for its data.
void addLoadingSpinner(engine::Node* parent, engine::Vec2 position);
void removeLoadingSpinner(engine::Node* parent);
