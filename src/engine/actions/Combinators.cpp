// The actions that are made of other actions.

#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>

namespace engine::act {
namespace {

// A round count with this value also tells `Series` to take an infinite duration.
constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();

// A target marks an action as running, so one that never started or has already been stopped is
// left alone.
void stopIfRunning(Action& action)
{
    if (action.getTarget())
        action.stop();
}

class Group : public Action {
public:
    explicit Group(std::vector<ActionRef> members) : m_members(std::move(members))
    {
        // Null members are dropped here, which lets the loops below dereference every member
        // unchecked.
        std::erase_if(m_members, [](const ActionRef& member) { return !member; });
    }

    // `Eased` drives its inner action by share, not time, so the share is turned back into
    // seconds: 0.5 of a 3 s group seeks to 1.5.
    void update(float t) override { seek(static_cast<double>(t) * getDuration()); }

    void stop() override
    {
        for (const ActionRef& member : m_members)
            stopIfRunning(*member);
        Action::stop();
    }

protected:
    std::vector<ActionRef> m_members;
};

/// Runs its members in turn, so many rounds. What is left of a frame when one ends goes to the next.
class Series final : public Group {
public:
    Series(std::vector<ActionRef> steps, std::size_t rounds) : Group(std::move(steps)), m_rounds(rounds)
    {
        for (const ActionRef& step : m_members)
            m_roundDuration += step->getDuration();
        // Infinity is set outright because multiplying would give an endless series of instant
        // steps a duration of 0. Otherwise steps of 0.25 s and 0.5 s over 3 rounds last 2.25 s.
        setDuration(rounds == kEndless ? std::numeric_limits<float>::infinity()
                                       : m_roundDuration * static_cast<float>(rounds));
    }

    // Starts no step yet: `seekInRound` starts each when its turn comes, so a tween reads the node
    // as the step before left it.
    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        m_round = 0;
        m_index = 0;
        m_stepStart = 0;
    }

    bool seek(double elapsed) override
    {
        // Kept from before the steps run, since a step may stop this series and clear its target.
        Node* const target = getTarget();
        while (m_round < m_rounds) {
            if (!seekInRound(target, elapsed))
                return false;
            m_index = 0;
            ++m_round;
            // An endless series of instant steps makes one round a frame.
            if (m_round < m_rounds && (!getTarget() || (m_rounds == kEndless && m_roundDuration == 0)))
                return false;
        }
        return true;
    }

    // A time not after `elapsed` means that a change is due now. With a 2 s delay begun at 1 s,
    // the answer at 1.5 s is 3.
    double nextChange(double elapsed) const override
    {
        if (!getTarget() || m_round >= m_rounds || m_index >= m_members.size())
            return elapsed;
        const Action& step = *m_members[m_index];
        // The next step begins with whatever it does at once.
        const double stepEnd = m_stepStart + step.getDuration();
        return step.getTarget() ? std::min(m_stepStart + step.nextChange(elapsed - m_stepStart), stepEnd) : m_stepStart;
    }

private:
    // Resumes at `m_index` and returns true once the round is through. With steps of 0.25 s and
    // 0.5 s, an elapsed 0.4 ends the first and seeks the second to 0.15.
    bool seekInRound(Node* target, double elapsed)
    {
        for (; m_index < m_members.size(); ++m_index) {
            Action& step = *m_members[m_index];
            // If a step stops the series, the instant steps right after it still run on the saved
            // target; the first that takes time ends the run.
            if (!target || (!getTarget() && step.getDuration() > 0))
                return false;
            if (!step.getTarget())
                step.startWithTarget(target);
            if (!step.seek(elapsed - m_stepStart))
                return false;
            // Without its target cleared, the step would not be started afresh in the next round.
            stopIfRunning(step);
            m_stepStart += step.getDuration();
        }
        return true;
    }

    const std::size_t m_rounds;
    float m_roundDuration = 0;
    std::size_t m_round = 0;
    std::size_t m_index = 0;
    // Counts from the start of the whole run, not of the round, as `elapsed` does.
    double m_stepStart = 0;
};

class Parallel final : public Group {
public:
    explicit Parallel(std::vector<ActionRef> parts) : Group(std::move(parts))
    {
        for (const ActionRef& part : m_members)
            setDuration(std::max(getDuration(), part->getDuration()));
    }

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        for (const ActionRef& part : m_members)
            part->startWithTarget(target);
    }

    bool seek(double elapsed) override
    {
        for (const ActionRef& part : m_members) {
            // A part without a target is finished, so it is not sought again while longer parts go
            // on.
            if (part->getTarget() && part->seek(elapsed))
                stopIfRunning(*part);
        }
        // Stopping the group stops its parts too, so the test below would report completion at any
        // time; the elapsed time decides instead.
        if (!getTarget())
            return hasReached(elapsed, getDuration());
        return std::ranges::none_of(m_members, [](const ActionRef& part) { return part->getTarget() != nullptr; });
    }

    // Finished parts have no say: with delays of 1 s and 3 s, the answer is 1 at 0.5 s and 3 at
    // 1.5 s.
    double nextChange(double elapsed) const override
    {
        double next = getTarget() ? std::numeric_limits<double>::infinity() : elapsed;
        for (const ActionRef& part : m_members) {
            if (part->getTarget())
                next = std::min(next, part->nextChange(elapsed));
        }
        return std::min(next, static_cast<double>(getDuration()));
    }
};

class Eased final : public Action {
public:
    // The inner action must not be null, as its duration is read before it is moved into the
    // member.
    Eased(ease::Curve curve, ActionRef inner) : Action(inner->getDuration()), m_curve(curve), m_inner(std::move(inner))
    {}

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        m_inner->startWithTarget(target);
    }

    // The end bypasses the curve, whose rounding could miss the exact 1 that tweens test for to
    // land on their final value.
    void update(float t) override { m_inner->update(t == 1 ? 1 : m_curve(t)); }

    void stop() override
    {
        stopIfRunning(*m_inner);
        Action::stop();
    }

private:
    ease::Curve m_curve;
    ActionRef m_inner;
};

} // namespace

ActionRef eased(ease::Curve curve, ActionRef action)
{
    return new Eased(curve, std::move(action));
}

ActionRef repeat(int times, ActionRef action)
{
    // Without the clamp, -1 would convert to `kEndless` and repeat forever; with it, the series
    // has no rounds and finishes at its first seek.
    return new Series({std::move(action)}, static_cast<std::size_t>(std::max(times, 0)));
}

ActionRef forever(ActionRef action)
{
    return new Series({std::move(action)}, kEndless);
}
ActionRef sequence(std::vector<ActionRef> steps)
{
    return new Series(std::move(steps), 1);
}
ActionRef together(std::vector<ActionRef> parts)
{
    return new Parallel(std::move(parts));
}

} // namespace engine::act
