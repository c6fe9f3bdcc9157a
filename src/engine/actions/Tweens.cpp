// The actions that change one thing about a node.

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

/// The share of a frame by which an animation's frame comes early, so that frame times that add up with rounding
/// errors do not show it a frame late.
constexpr float kEarlyFrame = 1e-3f;

/// How an action that changes only now and then changes: in steps of so many seconds, each of which may begin early by
/// a share of a step.
struct Steps {
    float seconds = 0;
    float earlyShare = 0;
};

/// An action made of a function that looks at the node when a run starts and gives back that run's step function.
template <class Prepare>
class Tween final : public Action {
public:
    /// One that changes only in `steps`, such as the frames of an animation, changes nothing between them.
    Tween(float duration, Prepare prepare, Steps steps)
        : Action(duration), m_prepare(std::move(prepare)), m_steps(steps)
    {}

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        m_step.emplace(m_prepare(*target));
    }

    void update(float t) override
    {
        if (Node* target = getTarget())
            (*m_step)(*target, t);
    }

    double nextChange(double elapsed) const override
    {
        const auto [seconds, earlyShare] = m_steps;
        if (seconds <= 0)
            return elapsed;
        const double steps = std::floor(elapsed / seconds + earlyShare) + 1;
        return std::min((steps - earlyShare) * seconds, static_cast<double>(getDuration()));
    }

private:
    Prepare m_prepare;
    std::optional<std::invoke_result_t<Prepare, Node&>> m_step;
    Steps m_steps;
};

template <class Prepare>
ActionRef prepared(float duration, Prepare prepare, Steps steps = {})
{
    return new Tween<Prepare>(duration, std::move(prepare), steps);
}

template <class Step>
ActionRef stateless(float duration, Step step, Steps steps = {})
{
    return prepared(
        duration, [step = std::move(step)](Node&) { return step; }, steps);
}

/// Exact at both ends.
template <class Value>
Value mix(Value from, Value to, float t)
{
    return t == 1 ? to : from + (to - from) * t;
}

/// Whatever else moves the node between two steps shifts both ends of the way, which is how moves add up.
auto movingTo(const Node& start, Vec2 to)
{
    return [from = start.getPosition(), last = start.getPosition(), to](Node& node, float t) mutable {
        const Vec2 drift = node.getPosition() - last;
        from += drift;
        to += drift;
        node.setPosition(mix(from, to, t));
        last = node.getPosition();
    };
}

auto turningBy(const Node& start, float degrees)
{
    return [from = start.getRotation(), degrees](Node& node, float t) { node.setRotation(from + degrees * t); };
}

} // namespace

ActionRef moveTo(float duration, Vec2 position)
{
    return prepared(duration, [=](Node& start) { return movingTo(start, position); });
}

ActionRef moveBy(float duration, Vec2 offset)
{
    return prepared(duration, [=](Node& start) { return movingTo(start, start.getPosition() + offset); });
}

ActionRef scaleTo(float duration, float scale)
{
    return scaleTo(duration, scale, scale);
}

ActionRef scaleTo(float duration, float scaleX, float scaleY)
{
    return prepared(duration, [=](Node& start) {
        return [=, fromX = start.getScaleX(), fromY = start.getScaleY()](Node& node, float t) {
            node.setScale(mix(fromX, scaleX, t), mix(fromY, scaleY, t));
        };
    });
}

ActionRef rotateTo(float duration, float degrees)
{
    return prepared(
        duration, [=](Node& start) { return turningBy(start, std::remainder(degrees - start.getRotation(), 360.0f)); });
}

ActionRef rotateBy(float duration, float degrees)
{
    return prepared(duration, [=](Node& start) { return turningBy(start, degrees); });
}

ActionRef fadeTo(float duration, std::uint8_t opacity)
{
    return prepared(duration, [=](Node& start) {
        return [=, from = start.getOpacity()](Node& node, float t) {
            node.setOpacity(
                static_cast<std::uint8_t>(std::lround(mix<float>(from, opacity, std::clamp(t, 0.0f, 1.0f)))));
        };
    });
}

ActionRef fadeIn(float duration)
{
    return fadeTo(duration, kOpaque);
}
ActionRef fadeOut(float duration)
{
    return fadeTo(duration, 0);
}

ActionRef delay(float duration)
{
    return stateless(duration, [](Node&, float) {}, {duration});
}

ActionRef tween(float duration, std::function<void(float t)> step)
{
    return stateless(duration, [step = std::move(step)](Node&, float t) { step(t); });
}

ActionRef animate(Animation animation)
{
    const float duration = static_cast<float>(animation.frames.size()) * animation.secondsPerFrame;
    const float secondsPerFrame = animation.secondsPerFrame;
    return prepared(
        duration,
        [animation = std::move(animation)](Node& start) {
            auto* const sprite = dynamic_cast<Sprite*>(&start);
            return [&animation, sprite, before = sprite ? sprite->getFrame() : SpriteFrame{}](Node&, float t) {
                const auto& frames = animation.frames;
                if (!sprite || frames.empty())
                    return;
                const auto count = static_cast<float>(frames.size());
                const auto index = static_cast<std::size_t>(std::clamp(t * count + kEarlyFrame, 0.0f, count - 1));
                sprite->setFrame(t == 1 && animation.restoresFrame ? before : frames[index]);
            };
        },
        {secondsPerFrame, kEarlyFrame});
}

ActionRef call(std::function<void()> function)
{
    return prepared(0, [function = std::move(function)](Node&) {
        return [&function](Node&, float) {
            if (function)
                function();
        };
    });
}

ActionRef show()
{
    return stateless(0, [](Node& node, float) { node.setVisible(true); });
}

ActionRef hide()
{
    return stateless(0, [](Node& node, float) { node.setVisible(false); });
}

ActionRef removeSelf()
{
    return stateless(0, [](Node& node, float) { node.removeFromParent(); });
}

} // namespace engine::act
