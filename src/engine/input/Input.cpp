/*
 * Routes touches, wheel turns, the back key and text to whoever should hear them. A touch is
 * offered to the listeners of the running scene, and those that claim it are stored in the shared
 * state, which later moves, the end or a cancellation are told from. Text goes to the single focus
 * holder instead. Callbacks may change the scene, the claimers or the focus, so the functions work
 * on copies and check that a listener is still live just before calling it.
 */
#include "engine/input/Input.h"

#include "engine/core/Events.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine::input {
namespace {

/// A listener with its node. Holding both lets a callback remove either.
struct Hearer {
    Ref<Node> node;
    Ref<TouchListener> listener;

    bool isLive() const
    {
        const auto& listeners = node->getTouchListeners();
        return node->isRunning() &&
               std::ranges::find(listeners, listener.get(), &Ref<TouchListener>::get) != listeners.end();
    }
};

struct State {
    Touch touch;
    std::vector<Hearer> claimers;
    TextReceiver* focus = nullptr;
};

State& state()
{
    // Allocated once and never destroyed, so the references in it are not released during static
    // destruction, when other globals may be gone.
    static auto* const instance = new State;
    return *instance;
}

void collectTopmostFirst(Node& node, std::vector<Hearer>& hearers)
{
    const std::vector<Node*> subnodes = node.getSubnodes();
    // This is the drawing order reversed: subnodes with a z-order of 0 or more, then the node's
    // own listeners, then subnodes with a negative one. It relies on getSubnodes returning them in
    // ascending order.
    auto next = subnodes.rbegin();
    for (; next != subnodes.rend() && (*next)->getZOrder() >= 0; ++next)
        collectTopmostFirst(**next, hearers);
    for (const auto& listener : node.getTouchListeners())
        hearers.push_back({&node, listener});
    for (; next != subnodes.rend(); ++next)
        collectTopmostFirst(**next, hearers);
}

std::vector<Hearer> hearersTopmostFirst()
{
    std::vector<Hearer> hearers;
    if (Scene* scene = Director::instance().getRunningScene())
        collectTopmostFirst(*scene, hearers);
    return hearers;
}

using Callback = std::function<void(const Touch&)> TouchListener::*;

void tell(const std::vector<Hearer>& claimers, Callback which)
{
    const Touch touch = state().touch;
    for (const Hearer& claimer : claimers) {
        // A copy, so that a callback may replace itself.
        if (const auto callback = claimer.listener.get()->*which; callback && claimer.isLive())
            callback(touch);
    }
}

void moveTouch(Vec2 location)
{
    Touch& touch = state().touch;
    // The old location becomes the previous one in the same step: from 10 to 14, delta() gives 4.
    touch.previous = std::exchange(touch.location, location);
}

template <class Function>
bool tellFocus(Function function)
{
    TextReceiver* const receiver = state().focus;
    if (receiver)
        function(*receiver);
    return receiver != nullptr;
}

} // namespace

void touchBegan(Vec2 location)
{
    // With one touch at a time, claimers left from an unfinished touch hear a cancellation before
    // the new touch overwrites the state.
    touchCancelled();
    if (state().focus && !state().focus->getInputArea().contains(location))
        setFocus(nullptr);

    const Touch touch = state().touch = {location, location, location};
    for (const Hearer& hearer : hearersTopmostFirst()) {
        // Copied so that the function survives if the callback replaces it while running.
        const auto onBegan = hearer.listener->onBegan;
        if (!onBegan || !hearer.isLive() || !onBegan(touch))
            continue;
        state().claimers.push_back(hearer);
        if (hearer.listener->swallows)
            break;
    }
}

void touchMoved(Vec2 location)
{
    moveTouch(location);
    // A copy is iterated because a callback may start or cancel a touch, which changes the stored
    // list.
    tell(std::vector(state().claimers), &TouchListener::onMoved);
}

void touchEnded(Vec2 location)
{
    moveTouch(location);
    // The list is emptied before anyone is told, so a touch begun inside a callback does not
    // cancel this one a second time.
    tell(std::exchange(state().claimers, {}), &TouchListener::onEnded);
}

void touchCancelled()
{
    tell(std::exchange(state().claimers, {}), &TouchListener::onCancelled);
}

void wheel(Vec2 location, Vec2 notches)
{
    for (const Hearer& hearer : hearersTopmostFirst()) {
        const auto onWheel = hearer.listener->onWheel;
        if (onWheel && hearer.isLive() && onWheel(location, notches))
            return;
    }
}

void pressBack()
{
    if (state().focus)
        setFocus(nullptr);
    else
        events::dispatch(events::kBackKey);
}

bool typeText(std::string_view text)
{
    return tellFocus([&](TextReceiver& receiver) { receiver.onTextTyped(text); });
}

bool composeText(std::string_view text)
{
    return tellFocus([&](TextReceiver& receiver) { receiver.onTextComposed(text); });
}

bool pressEditKey(EditKey key)
{
    return tellFocus([&](TextReceiver& receiver) { receiver.onEditKey(key); });
}

void setFocus(TextReceiver* receiver)
{
    // The focus moves before the notification, so onFocusLost already sees the new holder, and may
    // itself set the focus. Setting the same receiver again notifies nobody.
    TextReceiver* const previous = std::exchange(state().focus, receiver);
    if (previous && previous != receiver)
        previous->onFocusLost();
}

void releaseFocus(const TextReceiver* receiver)
{
    // The comparison keeps a receiver that lost the focus earlier from taking it away from the
    // present holder.
    if (state().focus == receiver)
        state().focus = nullptr;
}

TextReceiver* getFocus()
{
    return state().focus;
}

} // namespace engine::input
