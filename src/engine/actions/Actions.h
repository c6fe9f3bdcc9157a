#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Animation.h"

#include <functional>
#include <vector>

/// The stock actions: `node->runAction(act::sequence(act::moveTo(0.2f, place), act::call([this] { land(); })))`.
/// Times are seconds and angles are degrees, clockwise.
namespace engine::act {

/// Moves that run at the same time add up, with each other and with `setPosition`.
ActionRef moveTo(float duration, Vec2 position);
ActionRef moveBy(float duration, Vec2 offset);
ActionRef scaleTo(float duration, float scale);
ActionRef scaleTo(float duration, float scaleX, float scaleY);
/// Takes the shorter way round.
ActionRef rotateTo(float duration, float degrees);
ActionRef rotateBy(float duration, float degrees);
/// Fades start from the opacity that the node has.
ActionRef fadeTo(float duration, std::uint8_t opacity);
ActionRef fadeIn(float duration);
ActionRef fadeOut(float duration);
ActionRef delay(float duration);
/// Calls `step` every frame with the fraction of the duration that has passed.
ActionRef tween(float duration, std::function<void(float t)> step);
/// Shows the frames one after another on a sprite.
ActionRef animate(Animation animation);

/// An empty function is allowed and does nothing.
ActionRef call(std::function<void()> function);
ActionRef show();
ActionRef hide();
ActionRef removeSelf();

ActionRef eased(ease::Curve curve, ActionRef action);
ActionRef repeat(int times, ActionRef action);
ActionRef forever(ActionRef action);

/// One after another. When a step removes the node, the instant steps right behind it still run.
ActionRef sequence(std::vector<ActionRef> steps);
/// All at once, for as long as the longest takes.
ActionRef together(std::vector<ActionRef> parts);

template <class... More>
ActionRef sequence(ActionRef first, More... more)
{
    return sequence(std::vector<ActionRef>{std::move(first), ActionRef(std::move(more))...});
}

template <class... More>
ActionRef together(ActionRef first, More... more)
{
    return together(std::vector<ActionRef>{std::move(first), ActionRef(std::move(more))...});
}

} // namespace engine::act
