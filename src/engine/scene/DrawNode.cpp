/*
 * Stores each shape as a convex outline and turns it into triangles when drawn. Polygons and
 * rectangles have hard edges, while circles and segments share `fillSegment`, which also stores a
 * way out for each point, along which `draw` lays a rim that fades to transparent.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/DrawList.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

void DrawNode::fillPolygon(std::span<const Vec2> points, Rgba color)
{
    if (points.size() >= 3)
        m_shapes.push_back({{points.begin(), points.end()}, {}, color});
}

void DrawNode::fillRect(const Rect& rect, Rgba color)
{
    fillPolygon(
        std::array<Vec2, 4>{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}},
        color);
}

void DrawNode::fillCircle(Vec2 center, float radius, Rgba color)
{
    fillSegment(center, center, radius, color);
}

void DrawNode::fillSegment(Vec2 from, Vec2 to, float radius, Rgba color)
{
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    // Written this way round, the test also turns away NaN.
    if (!(radius > 0))
        return;
    // Enough steps to stay within a fraction of a pixel of the true curve.
    const int steps = 4 + static_cast<int>(3 * std::sqrt(radius));
    // A quarter turn before the segment's direction. For one that points right, the first half
    // circle runs from -90 to 90 degrees around `to`, the second from 90 to 270 around `from`,
    // which closes the outline.
    float angle = std::atan2(to.y - from.y, to.x - from.x) - kHalfTurn / 2;
    Shape shape{{}, {}, color};
    for (const Vec2 end : {to, from}) {
        for (int i = 0; i <= steps; ++i) {
            const Vec2 outward =
                Vec2{1, 0}.rotated(angle + kHalfTurn * static_cast<float>(i) / static_cast<float>(steps));
            // Half a unit inside the edge; `draw` puts the rim's outer side one unit further. A
            // radius of 4 fades from 3.5 to 4.5.
            shape.points.push_back(end + outward * (radius - 0.5f));
            shape.outwards.push_back(outward);
        }
        angle += kHalfTurn;
    }
    m_shapes.push_back(std::move(shape));
}

void DrawNode::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    for (const Shape& shape : m_shapes) {
        const Rgba fill = modulate(shape.color, color);
        const auto inner = [&](std::size_t i) { return Corner{toWorld.apply(shape.points[i]), {}, fill}; };
        const auto outer = [&](std::size_t i) {
            return Corner{toWorld.apply(shape.points[i] + shape.outwards[i]), {}, withAlpha(fill.rgb(), 0)};
        };
        // A fan from point 0, which covers the outline rightly only if it is convex.
        for (std::size_t i = 2; i < shape.points.size(); ++i)
            list.addTriangle({}, inner(0), inner(i - 1), inner(i));
        for (std::size_t i = 0; i < shape.outwards.size(); ++i) {
            const std::size_t next = (i + 1) % shape.outwards.size();
            list.addQuad({}, {inner(i), outer(i), outer(next), inner(next)});
        }
    }
}

} // namespace engine
