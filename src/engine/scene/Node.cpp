// A node's place, look and drawing.

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    Scheduler::instance().unscheduleAll(this);
    leaveActionList();
    // A subnode may outlive this node through another `Ref`, and must not keep pointing at it.
    for (const auto* subnodes : {&m_parts, &m_children}) {
        for (const Ref<Node>& subnode : *subnodes)
            subnode->m_parent = nullptr;
    }
}

void Node::setPosition(Vec2 position)
{
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setContentSize(Size size)
{
    m_contentSize = size;
    m_transformStale = true;
}

void Node::setScale(float scaleX, float scaleY)
{
    m_scale = {scaleX, scaleY};
    m_transformStale = true;
}

void Node::setRotation(float degrees)
{
    // Turning both axes by the same angle is a plain rotation, so this overwrites either skew set
    // before.
    m_skew = {degrees, degrees};
    m_transformStale = true;
}

void Node::setRotationSkewX(float degrees)
{
    m_skew.x = degrees;
    m_transformStale = true;
}

void Node::setRotationSkewY(float degrees)
{
    m_skew.y = degrees;
    m_transformStale = true;
}

void Node::placeByCorner()
{
    m_placedByCorner = true;
    m_transformStale = true;
}

// Worked out on demand and kept until a setter marks it stale. Whatever changes a value used here
// must set that flag, or the old place stays in use.
const Transform& Node::getTransform() const
{
    if (!m_transformStale)
        return m_transform;

    Vec2 along{m_scale.x, 0};
    Vec2 up{0, m_scale.y};
    if (m_skew != Vec2{}) {
        // Negated because positive degrees turn clockwise: at 90, the x axis (1, 0) becomes (0,
        // -1). The y skew turns the x axis, and the x skew the y axis.
        along = along.rotated(-toRadians(m_skew.y));
        up = up.rotated(-toRadians(m_skew.x));
    }
    const Vec2 anchor{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // Placed by corner, the position is that of the unscaled box's corner. Size 100 x 50, a
    // centred anchor, scale 2 and position (0, 0) give a pivot of (50, 25) and an origin of (-50,
    // -25); otherwise the origin is (-100, -50).
    const Vec2 pivot = m_placedByCorner ? m_position + anchor : m_position;
    const Vec2 origin = pivot - along * anchor.x - up * anchor.y;
    m_transform = {along.x, along.y, up.x, up.y, origin.x, origin.y};
    m_transformStale = false;
    return m_transform;
}

Transform Node::getWorldTransform() const
{
    return m_parent ? m_parent->getWorldTransform() * getTransform() : getTransform();
}

bool Node::containsWorldPoint(Vec2 point) const
{
    return Rect({}, m_contentSize).contains(toLocal(point));
}

bool Node::isVisibleInTree() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::visit(DrawList& list, const Transform& parentToWorld, Rgba tint)
{
    // Skipping `drawTree` hides everything below this node too.
    if (m_visible)
        drawTree(list, parentToWorld * getTransform(), modulate(m_color, tint));
}

void Node::drawTree(DrawList& list, const Transform& toWorld, Rgba color)
{
    // What does not cascade is passed on as white or opaque, which leaves the children's own look
    // alone. Parts get the full colour regardless.
    const Rgba childTint = withAlpha(m_cascadesColor ? color.rgb() : kWhite, m_cascadesOpacity ? color.a : kOpaque);
    std::size_t child = 0;
    std::size_t part = 0;
    // Each call resumes where the last one on that list stopped, which relies on the lists being
    // sorted by z order.
    const auto visitBelow = [&](const std::vector<Ref<Node>>& nodes, std::size_t& next, long long zLimit, Rgba tint) {
        for (; next < nodes.size() && nodes[next]->m_zOrder < zLimit; ++next)
            nodes[next]->visit(list, toWorld, tint);
    };
    constexpr long long kAll = std::numeric_limits<long long>::max();

    // Children below 0 come first, then parts below 0, the node itself, parts at 0, the other
    // children, and last the parts from 1 up.
    visitBelow(m_children, child, 0, childTint);
    visitBelow(m_parts, part, 0, color);
    draw(list, toWorld, color);
    visitBelow(m_parts, part, 1, color);
    visitBelow(m_children, child, kAll, childTint);
    visitBelow(m_parts, part, kAll, color);
}

TouchListener* Node::addTouchListener()
{
    // The node owns the listener; the returned pointer is for setting it up and for removing it.
    return m_touchListeners.emplace_back(new TouchListener);
}

void Node::removeTouchListener(const TouchListener* listener)
{
    std::erase_if(m_touchListeners, [&](const auto& candidate) { return candidate.get() == listener; });
}

} // namespace engine
