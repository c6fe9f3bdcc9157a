#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// Jolts a node about its place, harder as time passes, and puts it back when it stops.
class Shake : public engine::Action {
public:
    static Shake* create(float duration, float strength) { return createWithStrength(duration, strength, strength); }
    static Shake* createWithStrength(float duration, float strengthX, float strengthY);

    bool init(float duration, engine::Vec2 strength);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    engine::Vec2 m_strength;
    engine::Vec2 m_start;
};

/// Lets a node fall, ever faster, by the height of an offset.
class FreeFallBy : public engine::Action {
public:
    static FreeFallBy* create(engine::Vec2 offset) { return engine::make<FreeFallBy>(offset); }

    bool init(engine::Vec2 offset);
    FreeFallBy* reverse() const { return create(-m_offset); }
    /// Whether the node has come down to the end height, or the fall is not running.
    bool isDone() const;

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 m_offset;
    engine::Vec2 m_start;
};
