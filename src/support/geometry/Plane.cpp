#include "support/geometry/Plane.h"

#include "support/geometry/Matrix.h"

#include <cmath>
#include <numeric>
#include <span>

namespace {

icPlane planeThrough(const icVec3& point, const icVec3& direction)
{
    const icVec3 normal = normalized(direction).SnapAxial();
    return {normal.x, normal.y, normal.z, -dot(normal, point)};
}

} // namespace

icPlane::Kind icPlane::Type() const
{
    if (a == 0 && b == 0)
        return c > 0 ? AlongZ : AgainstZ;
    if (a == 0 && c == 0)
        return b > 0 ? AlongY : AgainstY;
    if (b == 0 && c == 0)
        return a > 0 ? AlongX : AgainstX;
    return a == 0 ? ZeroX : b == 0 ? ZeroY : c == 0 ? ZeroZ : Oblique;
}

bool icPlane::HeightFit(const icVec3* points, int count)
{
    constexpr icVec3 kUp(0, 0, 1);
    if (count < 1)
        return false;
    if (count < 3) {
        const icVec3 along = points[count - 1] - points[0];
        *this = planeThrough(points[0], count == 1 ? kUp : cross(cross(along, kUp), along));
        return true;
    }

    const icVec3 center = std::accumulate(points, points + count, vec3_origin) * (1.0f / static_cast<float>(count));
    icVec3 byX, byY;
    for (const icVec3& point : std::span(points, count)) {
        const icVec3 offset = point - center;
        byX = byX + offset * offset.x;
        byY = byY + offset * offset.y;
    }
    icMat2 spread{{{{byX.x, byX.y}, {byY.x, byY.y}}}};
    if (!spread.InverseSelf())
        return false;
    const auto slope = [&](std::size_t axis) { return byX.z * spread[axis][0] + byY.z * spread[axis][1]; };
    *this = planeThrough(center, {-slope(0), -slope(1), 1});
    return true;
}

bool icPlane::PlaneIntersection(const icPlane& other, icVec3& start, icVec3& direction) const
{
    const icVec3 p = normal();
    const icVec3 q = other.normal();
    const double pp = dot(p, p), qq = dot(q, q), pq = dot(p, q);
    const double determinant = pp * qq - pq * pq;
    if (std::abs(determinant) < 1e-6)
        return false;
    direction = cross(p, q);
    start = p * static_cast<float>((other.d * pq - d * qq) / determinant) +
            q * static_cast<float>((d * pq - other.d * pp) / determinant);
    return true;
}
