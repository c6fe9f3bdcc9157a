#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {

/// A finger, or the mouse with its button down, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// A node's wish to hear of touches; see `Node::addTouchListener`.
///
/// A new touch is offered to every listener in the running scene, topmost drawn first, wherever it lies and whether
/// or not the node is visible. A listener claims it by returning true from `onBegan` and then hears the rest of it, for
/// as long as its node stays in the scene. Any callback may be empty.
struct TouchListener : RefCounted {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// The wheel turned by some notches (positive: up or right). Returning true keeps it from the nodes beneath.
    std::function<bool(Vec2 location, Vec2 notches)> onWheel;
    /// Whether a claimed touch is kept from the nodes beneath.
    bool swallows = true;
};

} // namespace engine
