// A node's actions and timers.

#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Timers of this node share one set of keys, so a timer that the game schedules under this same
// key makes `scheduleUpdate` do nothing.
constexpr std::string_view kUpdateKey = "engine.update";

/// The nodes that have actions. A node that dies leaves a null behind, which the next pass clears away.
struct ActionList {
    std::vector<Node*> nodes;
    unsigned pass = 0;
};

ActionList& actionList()
{
    // Never freed, so a node destroyed while the program shuts down can still reach the list.
    static auto* const list = new ActionList;
    return *list;
}

} // namespace

Action* Node::runAction(ActionRef action)
{
    if (!action)
        return nullptr;
    // The flag keeps a node to one entry however many actions it runs, which `leaveActionList`
    // relies on when it nulls a single entry.
    if (!std::exchange(m_inActionList, true))
        actionList().nodes.push_back(this);
    // Stamped with the current pass, the action counts as already moved: started during pass 7, it
    // is first advanced in pass 8. It is listed before it starts, so it can already be found and
    // stopped from within its own start.
    m_actions.push_back({action, 0, actionList().pass});
    action->startWithTarget(this);
    return action;
}

void Node::stopAction(const Action* action)
{
    const auto found =
        std::ranges::find_if(m_actions, [&](const auto& running) { return running.action.get() == action; });
    if (found == m_actions.end())
        return;
    // The list may hold the last reference, so this one keeps the action alive through `stop`.
    // Erasing first means that code run by `stop` no longer finds it here.
    const ActionRef stopped = found->action;
    m_actions.erase(found);
    stopped->stop();
}

void Node::stopAllActions()
{
    // The list is emptied before the first `stop`, so actions started by these calls go into the
    // fresh list and keep running.
    for (const RunningAction& running : std::exchange(m_actions, {}))
        running.action->stop();
}

void Node::advanceActions(float seconds)
{
    // Any action may start and stop others, so the next one is looked up afresh. New ones begin with the next frame.
    const unsigned pass = actionList().pass;
    while (m_running) {
        const auto next =
            std::ranges::find_if(m_actions, [&](const auto& running) { return running.lastPass != pass; });
        if (next == m_actions.end())
            return;
        next->lastPass = pass;
        next->elapsed += seconds;
        // `seek` may grow or shrink `m_actions`, which would leave `next` dangling; nothing reads
        // it after the call. The time passed is the total since the start, not this frame's step.
        const ActionRef action = next->action;
        if (action->seek(next->elapsed))
            stopAction(action);
    }
}

void Node::advanceAllActions(float seconds)
{
    auto& [nodes, pass] = actionList();
    ++pass;
    // A running node outlives the frame whatever its actions do, but the list may grow meanwhile.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i])
            nodes[i]->advanceActions(seconds);
    }
    // Entries are erased only here, after the indexed loop. The flag changes along with the list,
    // so a dropped node is listed again by its next `runAction`.
    std::erase_if(nodes, [](Node* node) {
        if (node)
            node->m_inActionList = !node->m_actions.empty();
        return !node || !node->m_inActionList;
    });
}

double Node::timeUntilActionsChange()
{
    double soonest = std::numeric_limits<double>::infinity();
    for (const Node* node : actionList().nodes) {
        if (!node || !node->m_running)
            continue;
        // `nextChange` answers on the action's own clock: a change at 2.0 with 1.5 elapsed is 0.5
        // seconds away. An overdue change gives a negative number, which is raised to zero below.
        for (const auto& [action, elapsed, lastPass] : node->m_actions)
            soonest = std::min(soonest, action->nextChange(elapsed) - elapsed);
    }
    return std::max(soonest, 0.0);
}

void Node::leaveActionList()
{
    // The entry is nulled rather than erased because a pass may be walking the list by index.
    if (m_inActionList)
        *std::ranges::find(actionList().nodes, this) = nullptr;
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback, float firstAfter)
{
    Scheduler::instance().schedule(this, key, interval, std::move(callback), firstAfter);
    // A timer set on a node outside the running scene waits for `onEnter`.
    Scheduler::instance().setPaused(this, !m_running);
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback)
{
    Scheduler::instance().scheduleOnce(this, key, delay, std::move(callback));
    Scheduler::instance().setPaused(this, !m_running);
}

void Node::unschedule(std::string_view key)
{
    Scheduler::instance().unschedule(this, key);
}
bool Node::isScheduled(std::string_view key) const
{
    return Scheduler::instance().isScheduled(this, key);
}

void Node::scheduleUpdate()
{
    if (!isScheduled(kUpdateKey))
        schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate()
{
    unschedule(kUpdateKey);
}

} // namespace engine
