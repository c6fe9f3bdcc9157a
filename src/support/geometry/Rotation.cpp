#include "support/geometry/Rotation.h"

#include <algorithm>
#include <cmath>

namespace {

struct SinCos {
    explicit SinCos(float degrees)
        : sin(std::sin(degrees * icMath::M_DEG2RAD)), cos(std::cos(degrees * icMath::M_DEG2RAD))
    {}

    float sin, cos;
};

float within360(float degrees)
{
    const auto reduced = static_cast<float>(degrees - std::floor(degrees / 360.0) * 360);
    // A tiny negative angle rounds up to the full turn.
    return reduced >= 360 ? 0 : reduced;
}

float within180(float degrees)
{
    const float reduced = within360(degrees);
    return reduced > 180 ? reduced - 360 : reduced;
}

float halfAngleOf(const icQuat& quat)
{
    return std::acos(std::clamp(quat.w, -1.0f, 1.0f));
}

} // namespace

icAngles& icAngles::Normalize360()
{
    return *this = {within360(pitch), within360(yaw), within360(roll)};
}

icAngles& icAngles::Normalize180()
{
    return *this = {within180(pitch), within180(yaw), within180(roll)};
}

icVec3 icAngles::ToForward() const
{
    const SinCos p(pitch), y(yaw);
    return {p.cos * y.cos, p.cos * y.sin, -p.sin};
}

void icAngles::ToVectors(icVec3* forward, icVec3* right, icVec3* up) const
{
    const SinCos p(pitch), y(yaw), r(roll);
    if (forward)
        *forward = ToForward();
    if (right)
        *right = {r.cos * y.sin - p.sin * r.sin * y.cos, -p.sin * r.sin * y.sin - r.cos * y.cos, -r.sin * p.cos};
    if (up)
        *up = {p.sin * r.cos * y.cos + r.sin * y.sin, p.sin * r.cos * y.sin - r.sin * y.cos, p.cos * r.cos};
}

icMat3 icAngles::ToMat3() const
{
    icVec3 forward, right, up;
    ToVectors(&forward, &right, &up);
    return {forward, -right, up};
}

icQuat icAngles::ToQuat() const
{
    const SinCos p(pitch / 2), y(yaw / 2), r(roll / 2);
    return {p.sin * r.cos * y.sin - r.sin * p.cos * y.cos, -p.sin * r.cos * y.cos - r.sin * p.cos * y.sin,
            p.sin * r.sin * y.cos - p.cos * r.cos * y.sin, p.cos * r.cos * y.cos + p.sin * r.sin * y.sin};
}

icRotation icAngles::ToRotation() const
{
    // A turn about one axis keeps its exact angle.
    if (pitch == 0 && yaw == 0)
        return {vec3_origin, {-1, 0, 0}, roll};
    if (yaw == 0 && roll == 0)
        return {vec3_origin, {0, -1, 0}, pitch};
    if (pitch == 0 && roll == 0)
        return {vec3_origin, {0, 0, -1}, yaw};
    return ToQuat().ToRotation();
}

icVec3 icAngles::ToAngularVelocity() const
{
    return ToRotation().ToAngularVelocity();
}

icQuat& icQuat::Slerp(const icQuat& from, const icQuat& to, float t)
{
    if (t <= 0)
        return *this = from;
    if (t >= 1 || from == to)
        return *this = to;

    const icQuat target = dot(from, to) < 0 ? -to : to;
    const float cosine = dot(from, target);
    if (1 - cosine <= 1e-6f)
        return Lerp(from, target, t);

    const float sineSquared = 1 - cosine * cosine;
    const float overSine = icMath::FastInvSqrt(sineSquared);
    const float arc = icMath::PolyAtan(sineSquared * overSine, cosine);
    return *this = (from * icMath::PolySin((1 - t) * arc) + target * icMath::PolySin(t * arc)) * overSine;
}

icMat3 icQuat::ToMat3() const
{
    return {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
            {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
            {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
}

icRotation icQuat::ToRotation() const
{
    const float half = halfAngleOf(*this);
    if (half == 0)
        return {vec3_origin, {0, 0, 1}, 0};
    return {vec3_origin, normalized(icVec3(x, y, z)).SnapAxial(), 2 * half * icMath::M_RAD2DEG};
}

icCQuat icQuat::ToCQuat() const
{
    return w < 0 ? icCQuat(-x, -y, -z) : icCQuat(x, y, z);
}

icVec3 icQuat::ToAngularVelocity() const
{
    return normalized(icVec3(x, y, z)) * halfAngleOf(*this);
}

icQuat icCQuat::ToQuat() const
{
    return {x, y, z, std::sqrt(std::abs(1 - (x * x + y * y + z * z)))};
}

icRotation& icRotation::Normalize360()
{
    m_angle = within360(m_angle);
    return *this;
}

icRotation& icRotation::Normalize180()
{
    m_angle = within180(m_angle);
    return *this;
}

icQuat icRotation::ToQuat() const
{
    const SinCos half(m_angle / 2);
    return {m_axis.x * half.sin, m_axis.y * half.sin, m_axis.z * half.sin, half.cos};
}

const icMat3& icRotation::ToMat3() const
{
    if (!m_matrix)
        m_matrix = ToQuat().ToMat3();
    return *m_matrix;
}

icAngles icMat3::ToAngles() const
{
    const auto degrees = [](double radians) { return static_cast<float>(radians) * icMath::M_RAD2DEG; };
    const icMat3& m = *this;
    const double elevation = std::asin(std::clamp<double>(m[0][2], -1, 1));
    // Looking straight up or down, yaw and roll turn about the same axis.
    if (std::cos(elevation) <= 8192 * icMath::kFltEpsilon)
        return {degrees(-elevation), degrees(-std::atan2(m[1][0], m[1][1])), 0};
    return {degrees(-elevation), degrees(std::atan2(m[0][1], m[0][0])), degrees(std::atan2(m[1][2], m[2][2]))};
}

icQuat icMat3::ToQuat() const
{
    // The largest component is found first, and the others by dividing by it, which keeps the rounding small.
    const icMat3& m = *this;
    if (const float trace = m[0][0] + m[1][1] + m[2][2]; trace > 0) {
        const icQuat scaled(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1], trace + 1);
        return scaled * (icMath::FastInvSqrt(scaled.w) / 2);
    }
    std::size_t i = m[1][1] > m[0][0] ? 1 : 0;
    if (m[2][2] > m[i][i])
        i = 2;
    const std::size_t j = (i + 1) % 3;
    const std::size_t k = (i + 2) % 3;
    icQuat scaled;
    scaled[i] = m[i][i] - (m[j][j] + m[k][k]) + 1;
    scaled[j] = m[j][i] + m[i][j];
    scaled[k] = m[k][i] + m[i][k];
    scaled.w = m[k][j] - m[j][k];
    return scaled * (icMath::FastInvSqrt(scaled[i]) / 2);
}

icCQuat icMat3::ToCQuat() const
{
    return ToQuat().ToCQuat();
}

icRotation icMat3::ToRotation() const
{
    icRotation rotation = ToQuat().ToRotation();
    rotation.m_matrix = *this;
    return rotation;
}

icVec3 icMat3::ToAngularVelocity() const
{
    return ToRotation().ToAngularVelocity();
}
