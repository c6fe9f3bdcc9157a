/*
 * Compares the fast blur with a slow, direct computation of the same weighted mean on a small
 * image of fixed noise.
 */
#include "ui/layout/StackBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 9;
constexpr int kHeight = 7;

std::vector<std::uint8_t> noise()
{
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    // Only the low byte is kept. The result is the same on every call, so a new call to noise()
    // serves as the unblurred original.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * i * 37 + i);
    return pixels;
}

/// The same blur as a plain weighted mean.
double triangularMean(const std::vector<std::uint8_t>& pixels, int x, int y, int channel, int radius)
{
    double sum = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Outside the image the nearest border pixel is repeated.
            const int pixel = std::clamp(y + dy, 0, kHeight - 1) * kWidth + std::clamp(x + dx, 0, kWidth - 1);
            sum += pixels[pixel * 4 + channel] * (radius + 1 - std::abs(dx)) * (radius + 1 - std::abs(dy));
        }
    }
    // The weights of one axis add up to (radius + 1) squared: for radius 2, 1 + 2 + 3 + 2 + 1 = 9,
    // and 81 for both axes.
    return sum / std::pow(radius + 1, 4);
}

TEST(StackBlur, MatchesATriangularMeanUpToRounding)
{
    // Radius 20 reaches past the whole 9 by 7 image, so the border rule is tested as well.
    for (const int radius : {2, 5, 20}) {
        auto blurred = noise();
        stackblur(blurred.data(), kWidth, kHeight, radius);
        for (int i = 0; i < kWidth * kHeight * 4; ++i)
            ASSERT_NEAR(blurred[i], triangularMean(noise(), i / 4 % kWidth, i / 4 / kWidth, i % 4, radius), 2.0);
    }
}

TEST(StackBlur, IgnoresARadiusOutOfRange)
{
    auto pixels = noise();
    stackblur(pixels.data(), kWidth, kHeight, 1);
    stackblur(pixels.data(), kWidth, kHeight, 255);
    EXPECT_EQ(pixels, noise());
}

} // namespace
