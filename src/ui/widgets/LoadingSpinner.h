#pragma once

namespace engine {
class Node;
}

/// The turning ring that shows while a scene is on its way, a little below the middle of the screen. Its nodes are in
/// the login scene's layout.
void addLoadingSpinner(engine::Node* parent);
void removeLoadingSpinner(engine::Node* parent);
