#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// A change to a node that takes time. The stock ones come from the functions of `act`; one of your own derives from
/// this class and overrides `update`. An action keeps its progress, so it serves one node at a time.
class Action : public RefCounted {
public:
    explicit Action(float duration = 0) { setDuration(duration); }

    /// In seconds; infinite for an action that never ends.
    float getDuration() const { return m_duration; }
    /// Null before the start and once the action has stopped.
    Node* getTarget() const { return m_target; }

    /// Called before the first update of every run. An override calls this one too.
    virtual void startWithTarget(Node* target) { m_target = target; }
    /// Shows the state at the fraction `t` of the duration. The last call has t = 1; an easing may overshoot before.
    virtual void update(float t) = 0;
    /// Called when the action has ended or is cut short. An override calls this one too.
    virtual void stop() { m_target = nullptr; }

    /// Moves on to so many seconds after the start, and tells whether that is the end.
    virtual bool seek(double elapsed);
    /// When, in the time of `seek`, what the action shows may change next after the last seek, to `elapsed`: at once
    /// (`elapsed` itself) for one that changes with every frame, as most do. The main loop rests until then.
    virtual double nextChange(double elapsed) const { return elapsed; }

protected:
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }
    /// Frame times add up with rounding errors, which must not cost an extra frame.
    static bool hasReached(double elapsed, double time) { return elapsed >= time - 1e-5; }

private:
    Node* m_target = nullptr;
    float m_duration = 0;
};

using ActionRef = Ref<Action>;

} // namespace engine
