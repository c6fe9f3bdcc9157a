#pragma once

#include "support/geometry/Vector.h"

/// The plane a x + b y + c z + d = 0.
struct icPlane : icFloats<icPlane> {
    /// Where the normal points, by its exact zeros.
    enum Kind { AlongX, AlongY, AlongZ, AgainstX, AgainstY, AgainstZ, ZeroX, ZeroY, ZeroZ, Oblique };

    float a, b, c, d;
    static constexpr std::array kMembers{&icPlane::a, &icPlane::b, &icPlane::c, &icPlane::d};

    constexpr icPlane(float a = 0, float b = 0, float c = 0, float d = 0) : a(a), b(b), c(c), d(d) {}

    icVec3 normal() const { return {a, b, c}; }
    Kind Type() const;

    /// Becomes the plane z = f(x, y) nearest to the points. False, with the plane unchanged, when seen from above
    /// three or more points lie on one line.
    bool HeightFit(const icVec3* points, int count);

    /// The line that two planes share. False, with the outputs untouched, when they are parallel.
    bool PlaneIntersection(const icPlane& other, icVec3& start, icVec3& direction) const;
};

inline constexpr icPlane plane_origin;
