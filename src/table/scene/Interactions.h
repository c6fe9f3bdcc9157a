#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

/// The props and expressions that players send each other, known by the item ids of the wire. Each function gives a
/// sprite that plays once it is in the scene and then removes itself, or null for an id that names nothing.
namespace interaction {

/// The props have the ids from 1 to this.
inline constexpr int kPropCount = 6;

/// The target that names no seat.
inline constexpr unsigned char kDealer = 0;

/// A prop flies to its target and plays there. Any other id is an expression of the player card, played at the target.
engine::Sprite* createAimed(int itemId, engine::Vec2 from, engine::Vec2 target);

/// An expression of the chat board.
engine::Sprite* createChatExpression(int itemId, engine::Vec2 position);

} // namespace interaction
