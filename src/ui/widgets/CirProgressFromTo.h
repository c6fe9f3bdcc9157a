#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <functional>

/// An action for an `engine::RadialProgress`: moves its percentage evenly and tells at every step where on the circle
/// the front is.
class CirProgressFromTo : public engine::Action {
public:
    /// `t` is the fraction of the duration that has passed. The point is in the target's space, on the circle as wide
    /// as the target, and runs clockwise from the top.
    using Callback = std::function<void(engine::Node* target, float percentage, float t, engine::Vec2 front)>;

    static CirProgressFromTo* create(float duration, float from, float to);

    bool initWithDuration(float duration, float from, float to);
    void setCallBack(Callback callback) { m_callback = std::move(callback); }

    /// Neither copy has the callback.
    CirProgressFromTo* clone() const { return create(getDuration(), m_from, m_to); }
    CirProgressFromTo* reverse() const { return create(getDuration(), m_to, m_from); }

    void update(float t) override;

private:
    float m_from = 0;
    float m_to = 0;
    Callback m_callback;
};
