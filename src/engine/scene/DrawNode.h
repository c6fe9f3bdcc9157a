#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// A node that shows filled shapes, given in its own space. They take on the node's colour and opacity.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    std::string_view getKind() const override { return "shapes"; }

    /// The polygon must be convex.
    void fillPolygon(std::span<const Vec2> points, Rgba color);
    void fillRect(const Rect& rect, Rgba color);
    void fillCircle(Vec2 center, float radius, Rgba color);
    /// A line with round ends; `radius` is half its thickness.
    void fillSegment(Vec2 from, Vec2 to, float radius, Rgba color);
    void clear() { m_shapes.clear(); }

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    struct Shape {
        std::vector<Vec2> points;
        /// For each point, the way out across the soft edge. Empty for a shape with hard edges.
        std::vector<Vec2> outwards;
        Rgba color;
    };

    std::vector<Shape> m_shapes;
};

} // namespace engine
