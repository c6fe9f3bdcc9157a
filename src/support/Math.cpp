#include "support/Math.h"

#include <bit>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int kMantissaBits = 23;
constexpr int kExponentBias = 127;
/// The bits of a float that index the seed table start here.
constexpr int kSeedShift = 15;
constexpr std::uint32_t kSeedMask = 0x007F8000;

std::uint32_t bitsOf(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}
int biasedExponentOf(float value)
{
    return bitsOf(value) >> kMantissaBits & 0xFF;
}
constexpr int lowBits(int count)
{
    return (1 << count) - 1;
}

/// The coefficients start with the highest power.
float polynomial(float x, std::initializer_list<float> coefficients)
{
    float sum = 0;
    for (const float coefficient : coefficients)
        sum = sum * x + coefficient;
    return sum;
}

float atanWithinOne(float a)
{
    return a * polynomial(a * a, {0.0028662258f, -0.016165737f, 0.042909615f, -0.07528964f, 0.10656264f, -0.14208899f,
                                  0.19993551f, -0.33333147f, 1});
}

} // namespace

void icMath::Init()
{
    constexpr std::uint32_t kRounding = 0x2000;
    for (std::uint32_t i = 0; i < iSqrt.size(); ++i) {
        const double x = std::bit_cast<float>(bitsOf(0.5f) | i << kSeedShift);
        iSqrt[i] = (bitsOf(static_cast<float>(1 / std::sqrt(x))) + kRounding) & kSeedMask;
    }
    // The result for 1 has an empty mantissa under the next exponent; the seed just below it serves.
    iSqrt[iSqrt.size() / 2] = kSeedMask;
    initialized = true;
}

float icMath::FastInvSqrt(float x)
{
    const std::uint32_t exponent = (3 * kExponentBias - 1 - biasedExponentOf(x)) >> 1;
    double y = std::bit_cast<float>(iSqrt[(bitsOf(x) >> kSeedShift) % iSqrt.size()] | exponent << kMantissaBits);
    const double half = 0.5f * x;
    y *= 1.5 - half * y * y;
    y *= 1.5 - half * y * y;
    return static_cast<float>(y);
}

float icMath::BitsToFloat(int packed, int exponentBits, int mantissaBits)
{
    const int signPosition = exponentBits + mantissaBits;
    const int magnitude = packed >> mantissaBits & lowBits(exponentBits - 1);
    const std::uint32_t exponent = kExponentBias + (packed >> (signPosition - 1) & 1 ? -magnitude : magnitude);
    const std::uint32_t mantissa = (packed & lowBits(mantissaBits)) << (kMantissaBits - mantissaBits);
    const float value = std::bit_cast<float>(exponent << kMantissaBits | mantissa);
    return packed >> signPosition & 1 ? -value : value;
}

int icMath::FloatToBits(float value, int exponentBits, int mantissaBits)
{
    const int largest = lowBits(exponentBits - 1 + mantissaBits);
    const int smallest = (lowBits(exponentBits) - 1) << mantissaBits | 1;
    const int sign = value < 0 ? 1 << (exponentBits + mantissaBits) : 0;
    if (std::abs(value) >= BitsToFloat(largest, exponentBits, mantissaBits))
        return sign | largest;
    if (std::abs(value) <= BitsToFloat(smallest, exponentBits, mantissaBits))
        return sign | smallest;

    const int exponent = biasedExponentOf(value) - kExponentBias;
    const int field = (exponent < 0 ? 1 << (exponentBits - 1) : 0) | (std::abs(exponent) & lowBits(exponentBits - 1));
    const int mantissa = (bitsOf(value) & lowBits(kMantissaBits)) >> (kMantissaBits - mantissaBits);
    return sign | field << mantissaBits | mantissa;
}

float icMath::PolyAtan(float y, float x)
{
    if (std::abs(y) <= std::abs(x))
        return atanWithinOne(y / x);
    const float a = x / y;
    return std::copysign(HALF_PI, a) - atanWithinOne(a);
}

float icMath::PolySin(float radians)
{
    float a = radians;
    if (a < 0 || a >= TWO_PI)
        a -= std::floor(a / TWO_PI) * TWO_PI;
    if (a > PI + HALF_PI)
        a -= TWO_PI;
    else if (a > HALF_PI)
        a = PI - a;
    return a * polynomial(a * a, {-0.0000000239f, 0.0000027526f, -0.000198409f, 0.0083333319f, -0.16666667f, 1});
}
