/*
 * Turns vectors into angles, polar form and frames, and interpolates, snaps and intersects them.
 * ToAngles and ToPolar build on ToYaw and ToPitch, whose angles come from bearing. Both negate the
 * pitch, because icAngles counts it positive downwards.
 */
#include "support/geometry/Vector.h"

#include "support/geometry/Rotation.h"

#include <cmath>

namespace {

/// The direction of (x, y) in degrees, from 0 up to 360.
float bearing(float y, float x)
{
    const float degrees = std::atan2(y, x) * icMath::M_RAD2DEG;
    // atan2 gives -180 to 180, so straight along negative y is -90 and becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

bool icVec2::isLineIntersect(const icVec2& a, const icVec2& b, const icVec2& c, const icVec2& d, float* s, float* t)
{
    const auto perpDot = [](const icVec2& u, const icVec2& v) { return u.x * v.y - u.y * v.x; };
    const float denominator = perpDot(b - a, d - c);
    // Parallel lines leave s and t unwritten. For (0,0)-(2,0) and (1,-1)-(1,1) the denominator is
    // 4, and s and t are both 2 / 4 = 0.5.
    if (denominator == 0)
        return false;
    if (s)
        *s = perpDot(d - c, a - c) / denominator;
    if (t)
        *t = perpDot(b - a, a - c) / denominator;
    return true;
}

void icVec3::SLerp(const icVec3& from, const icVec3& to, float t)
{
    const double cosine = dot(from, to);
    // Nearly equal vectors take the straight way too, since sin(arc) would be a divisor close to
    // zero.
    if (t <= 0 || t >= 1 || 1 - cosine <= 1e-6) {
        Lerp(from, to, t);
        return;
    }
    const double arc = std::acos(cosine);
    // For perpendicular vectors at t = 0.5 both weights are about 0.707, which keeps the length at
    // 1.
    const auto weight = [arc](double share) { return static_cast<float>(std::sin(share * arc) / std::sin(arc)); };
    *this = from * weight(1 - t) + to * weight(t);
}

icVec3& icVec3::ProjectSelfOntoSphere(float radius)
{
    const float squared = radius * radius;
    const float distance = length(*this);
    z = distance < squared / 2 ? std::sqrt(squared - distance) : squared / (2 * std::sqrt(distance));
    return *this;
}

icVec3& icVec3::SnapAxial()
{
    const auto alongAxis = [this](std::size_t axis) -> icVec3& {
        // The sign must be read before the vector is cleared.
        const float sign = (*this)[axis] > 0 ? 1 : -1;
        *this = vec3_origin;
        (*this)[axis] = sign;
        return *this;
    };
    for (const std::size_t axis : {2, 1, 0}) {
        if ((*this)[(axis + 1) % 3] == 0 && (*this)[(axis + 2) % 3] == 0)
            return alongAxis(axis);
    }
    // Drops small leftovers beside a full component: (1, 0.0001, 0) becomes (1, 0, 0).
    for (const std::size_t axis : {0, 1, 2}) {
        if (std::abs((*this)[axis]) == 1)
            return alongAxis(axis);
    }
    return *this;
}

float icVec3::ToYaw() const
{
    return x == 0 && y == 0 ? 0 : bearing(y, x);
}

float icVec3::ToPitch() const
{
    if (x == 0 && y == 0)
        return z > 0 ? 90 : 270;
    return bearing(z, length(icVec2(x, y)));
}

icAngles icVec3::ToAngles() const
{
    return {-ToPitch(), ToYaw(), 0};
}

icVec3 icVec3::ToPolar() const
{
    return {length(*this), ToYaw(), -ToPitch()};
}

icMat3 icVec3::ToMat3() const
{
    // (-y, x, 0) is level and at right angles to this vector. For a vertical one it would be zero,
    // so a fixed axis takes its place.
    const icVec3 left = x * x + y * y == 0 ? icVec3(1, 0, 0) : normalized(icVec3(-y, x, 0));
    return {*this, left, cross(*this, left)};
}
