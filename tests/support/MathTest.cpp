/*
 * Checks the fast maths routines against the standard library, and the derived constants, table
 * seeds and packed floats against exact bits. `Init` runs before the table and the approximations
 * are used.
 */
#include "support/Math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

TEST(Math, DerivedConstantsAndSeedsHaveTheirExactBits)
{
    EXPECT_EQ(std::bit_cast<unsigned>(icMath::M_RAD2DEG), 0x42652EE0u);
    EXPECT_EQ(std::bit_cast<unsigned>(icMath::M_DEG2RAD), 0x3C8EFA35u);
    icMath::Init();
    for (const auto& [index, seed] :
         {std::pair{0, 0x350000u}, {128, 0x138000}, {255, 0}, {256, 0x7F8000}, {384, 0x510000}})
        EXPECT_EQ(icMath::iSqrt[index], seed) << index;
}

TEST(Math, ApproximationsFollowTheExactFunctions)
{
    icMath::Init();
    // Multiplying by the true root gives about 1, so the tolerance is relative and suits all sizes
    // of x.
    for (float x = 1e-6f; x < 1e6f; x *= 1.37f)
        EXPECT_NEAR(icMath::FastInvSqrt(x) * std::sqrt(x), 1, 1e-6) << x;
    for (float x = -20; x < 20; x += 0.173f) {
        EXPECT_NEAR(icMath::PolySin(x), std::sin(x), 1e-5) << x;
        EXPECT_NEAR(icMath::PolyAtan(x, 2), std::atan(x / 2), 1e-6) << x;
    }
}

TEST(Math, SmallFloatsClampAndRoundTrip)
{
    // Both values of a million are out of range and clamp to patterns that differ only in the sign
    // bits.
    for (const auto& [value, packed] : {std::pair{0.0f, 0x7801}, {1e6f, 0x3FFF}, {-1e6f, 0xBFFF}, {0.5f, 0x4400}})
        EXPECT_EQ(icMath::FloatToBits(value, 5, 10), packed) << value;
    // These values fit 10 mantissa bits exactly, as 65504 = 2047 * 32 does, so nothing may be
    // lost.
    for (const float value : {65504.0f, 0.5f, -3.25f, 0.0029296875f})
        EXPECT_EQ(icMath::BitsToFloat(icMath::FloatToBits(value, 5, 10), 5, 10), value);
}
