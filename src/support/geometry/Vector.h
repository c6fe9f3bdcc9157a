#pragma once

#include "support/Math.h"
#include "support/Str.h"

#include <array>
#include <cstddef>

// The geometry classes normalise through icMath::FastInvSqrt, so icMath::Init must have run before they are used.

struct icAngles;
struct icMat3;

/// What every fixed set of named floats has: indexing, comparison and text. `Self` lists its floats in `kMembers`.
template <typename Self>
struct icFloats {
    static constexpr std::size_t size() { return Self::kMembers.size(); }

    constexpr float& operator[](std::size_t i) { return static_cast<Self&>(*this).*Self::kMembers[i]; }
    constexpr float operator[](std::size_t i) const { return static_cast<const Self&>(*this).*Self::kMembers[i]; }

    friend constexpr bool operator==(const Self& a, const Self& b) { return a.values() == b.values(); }

    constexpr auto values() const
    {
        std::array<float, size()> all{};
        for (std::size_t i = 0; i < size(); ++i)
            all[i] = (*this)[i];
        return all;
    }

    const char* ToString(int precision = 2) const
    {
        return icStr::FloatArrayToString(values().data(), size(), precision);
    }
};

/// The arithmetic that vectors of every size share.
template <typename Self>
struct icVector : icFloats<Self> {
    friend constexpr Self operator+(Self a, const Self& b)
    {
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] += b[i];
        return a;
    }

    friend constexpr Self operator*(Self v, float scale)
    {
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] *= scale;
        return v;
    }

    friend constexpr Self operator-(const Self& v) { return v * -1; }
    friend constexpr Self operator-(const Self& a, const Self& b) { return a + -b; }

    friend constexpr float dot(const Self& a, const Self& b)
    {
        float sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            sum += a[i] * b[i];
        return sum;
    }

    friend float length(const Self& v) { return dot(v, v) * icMath::FastInvSqrt(dot(v, v)); }
    friend Self normalized(const Self& v) { return v * icMath::FastInvSqrt(dot(v, v)); }

    /// Becomes the point at `t` on the way from `from` to `to`, and never one beyond either.
    constexpr Self& Lerp(const Self& from, const Self& to, float t)
    {
        return static_cast<Self&>(*this) = t <= 0 ? from : t >= 1 ? to : from + (to - from) * t;
    }
};

struct icVec2 : icVector<icVec2> {
    float x, y;
    static constexpr std::array kMembers{&icVec2::x, &icVec2::y};

    constexpr icVec2(float x = 0, float y = 0) : x(x), y(y) {}

    /// Whether the endless lines through A, B and through C, D cross. If so, `s` and `t` (either may be null) say how
    /// far along each.
    static bool isLineIntersect(const icVec2& a, const icVec2& b, const icVec2& c, const icVec2& d, float* s, float* t);
};

/// As a direction, x is forward, y left and z up. Angles are in degrees.
struct icVec3 : icVector<icVec3> {
    float x, y, z;
    static constexpr std::array kMembers{&icVec3::x, &icVec3::y, &icVec3::z};

    constexpr icVec3(float x = 0, float y = 0, float z = 0) : x(x), y(y), z(z) {}

    /// Like Lerp, but along the arc between two unit vectors.
    void SLerp(const icVec3& from, const icVec3& to, float t);
    icVec3& ProjectSelfOntoSphere(float radius);
    /// Makes a unit vector that lies along an axis do so exactly.
    icVec3& SnapAxial();

    float ToYaw() const;
    float ToPitch() const;
    icAngles ToAngles() const;
    /// Length, yaw and pitch.
    icVec3 ToPolar() const;
    /// A frame that has this vector as its first row and a level second one.
    icMat3 ToMat3() const;
};

constexpr icVec3 cross(const icVec3& a, const icVec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct icVec4 : icVector<icVec4> {
    float x, y, z, w;
    static constexpr std::array kMembers{&icVec4::x, &icVec4::y, &icVec4::z, &icVec4::w};

    constexpr icVec4(float x = 0, float y = 0, float z = 0, float w = 0) : x(x), y(y), z(z), w(w) {}
};

struct icVec5 : icVector<icVec5> {
    float a, b, c, d, e;
    static constexpr std::array kMembers{&icVec5::a, &icVec5::b, &icVec5::c, &icVec5::d, &icVec5::e};

    constexpr icVec5(float a = 0, float b = 0, float c = 0, float d = 0, float e = 0) : a(a), b(b), c(c), d(d), e(e) {}
};

struct icVec6 : icVector<icVec6> {
    float a, b, c, d, e, f;
    static constexpr std::array kMembers{&icVec6::a, &icVec6::b, &icVec6::c, &icVec6::d, &icVec6::e, &icVec6::f};

    constexpr icVec6(float a = 0, float b = 0, float c = 0, float d = 0, float e = 0, float f = 0)
        : a(a), b(b), c(c), d(d), e(e), f(f)
    {}
};

inline constexpr icVec2 vec2_origin;
inline constexpr icVec3 vec3_origin;
inline constexpr icVec4 vec4_origin;
inline constexpr icVec5 vec5_origin;
inline constexpr icVec6 vec6_origin;
inline constexpr icVec6 vec6_infinity = icVec6(1, 1, 1, 1, 1, 1) * icMath::kInfinity;
