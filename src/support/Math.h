#pragma once

#include <array>
#include <cstdint>

/// The float constants and fast approximations that the geometry classes are built on.
class icMath {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float TWO_PI = 2 * PI;
    static constexpr float HALF_PI = PI / 2;
    static constexpr float ONEFOURTH_PI = PI / 4;
    static constexpr float E = 2.71828182845904523536f;
    static constexpr float SQRT_TWO = 1.41421356237309504880f;
    static constexpr float SQRT_THREE = 1.73205080756887729352f;
    static constexpr float SQRT_1OVER2 = 0.70710678118654752440f;
    static constexpr float SQRT_1OVER3 = 0.57735026918962576450f;
    static constexpr float M_DEG2RAD = PI / 180;
    static constexpr float M_RAD2DEG = 180 / PI;
    static constexpr float M_SEC2MS = 1000;
    static constexpr float M_MS2SEC = 0.001f;
    /// Large but finite, so that arithmetic on it stays meaningful.
    static constexpr float kInfinity = 1e30f;
    static constexpr float kFltEpsilon = 0x1p-23f;

    /// Fills the seed table. It must have run before FastInvSqrt is used.
    static void Init();
    /// Approximates 1 / sqrt(x) for x > 0.
    static float FastInvSqrt(float x);

    /// A small float is a sign bit, a sign-and-magnitude exponent and a mantissa. It has no zero: packing clamps to
    /// the smallest and the largest value, and cuts the mantissa.
    static int FloatToBits(float value, int exponentBits, int mantissaBits);
    static float BitsToFloat(int packed, int exponentBits, int mantissaBits);

    /// The arctangent of y / x, within +-pi/2.
    static float PolyAtan(float y, float x);
    static float PolySin(float radians);

    /// The top eight mantissa bits of 1 / sqrt(x), by the lowest exponent bit and the top eight mantissa bits of x.
    static inline std::array<std::uint32_t, 512> iSqrt{};
    static inline bool initialized = false;
};
