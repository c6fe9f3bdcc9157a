#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <initializer_list>

namespace engine {

/// Draws the nodes, in order and at their own positions, onto a transparent picture of that size, and gives it as an
/// upright texture. Null when there is nothing to draw with.
Ref<Texture> renderToTexture(Size size, std::initializer_list<Node*> nodes);

} // namespace engine
