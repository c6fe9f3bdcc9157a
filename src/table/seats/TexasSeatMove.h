#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// One step of a seat round an end of the table.
struct tableInfo_t {
    engine::Vec2 center;
    /// In radians, counter-clockwise.
    float angle = 0;
};

/// Carries a node along a circle, at the distance from the centre at which it starts. Other moves of the node add up
/// with it.
class CTexasSeatMove : public engine::Action {
public:
    static engine::ActionRef create(float duration, const tableInfo_t& info)
    {
        return new CTexasSeatMove(duration, info);
    }

    engine::ActionRef clone() const { return create(getDuration(), m_info); }
    /// Only a copy: it turns the same way.
    engine::ActionRef reverse() const { return clone(); }

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    CTexasSeatMove(float duration, const tableInfo_t& info) : Action(duration), m_info(info) {}

    tableInfo_t m_info;
    engine::Vec2 m_start;
    engine::Vec2 m_previous;
};
