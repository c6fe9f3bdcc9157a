#include "engine/scene/RadialProgress.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Where a ray from the middle of the unit square, so many degrees clockwise from the top, leaves it.
Vec2 pointOnEdge(float degrees)
{
    const Vec2 ray = Vec2{0, 1}.rotated(-toRadians(degrees));
    return kAnchorCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

} // namespace

RadialProgress* RadialProgress::create(const Sprite* sprite)
{
    if (!sprite)
        return nullptr;
    RadialProgress* const progress = make<RadialProgress>();
    progress->m_frame = sprite->getFrame();
    progress->setAnchorPoint(kAnchorCenter);
    progress->setContentSize(sprite->getContentSize());
    return progress;
}

void RadialProgress::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void RadialProgress::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    if (!m_frame)
        return;
    const Size size = getContentSize();
    const Size texture = m_frame.texture->getSize();
    const Rect& rect = m_frame.rect;
    const auto corner = [&](Vec2 unit) {
        const Vec2 uv{(rect.x + unit.x * rect.width) / texture.width,
                      (rect.y + (1 - unit.y) * rect.height) / texture.height};
        return Corner{toWorld.apply({unit.x * size.width, unit.y * size.height}), uv, color};
    };

    // One triangle for each eighth of the square, since no corner lies inside an eighth.
    const float end = m_percentage * 3.6f;
    for (float from = 0; from < end; from += 45) {
        list.addTriangle({m_frame.texture}, corner(kAnchorCenter), corner(pointOnEdge(from)),
                         corner(pointOnEdge(std::min(from + 45, end))));
    }
}

} // namespace engine
