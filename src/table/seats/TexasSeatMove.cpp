/*
 * Turns a node about a centre, working out each position from the start and not from the last one,
 * so that the truncation does not build up.
 */
#include "table/seats/TexasSeatMove.h"

#include "engine/scene/Node.h"

#include <cmath>

using namespace engine;

void CTexasSeatMove::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void CTexasSeatMove::update(float t)
{
    Node* const target = getTarget();
    if (!target)
        return;
    // Whatever else moved the node since the last update shifts the start as well.
    m_start += target->getPosition() - m_previous;
    const Vec2 radius = (m_start - m_info.center).rotated(t * m_info.angle);
    m_previous = m_info.center + Vec2{std::trunc(radius.x), std::trunc(radius.y)};
    target->setPosition(m_previous);
}
