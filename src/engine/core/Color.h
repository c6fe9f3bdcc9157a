#pragma once

#include <cstdint>

namespace engine {

/// A colour without opacity. As a node's colour it is multiplied into the node's picture, so white changes nothing.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Rgb&) const = default;
};

/// A colour with opacity, not premultiplied.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Rgba&) const = default;
    constexpr Rgb rgb() const { return {r, g, b}; }

    /// From channels between 0 and 1; values outside are clamped.
    static constexpr Rgba fromUnit(float red, float green, float blue, float alpha)
    {
        constexpr auto toByte = [](float value) {
            return static_cast<std::uint8_t>(value > 0 ? (value < 1 ? value * 255 + 0.5f : 255) : 0);
        };
        return {toByte(red), toByte(green), toByte(blue), toByte(alpha)};
    }
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

constexpr Rgba withAlpha(Rgb color, std::uint8_t alpha = kOpaque)
{
    return {color.r, color.g, color.b, alpha};
}

/// The product of two channels, where 255 stands for 1.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second)
{
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

constexpr Rgba modulate(Rgba first, Rgba second)
{
    return {modulate(first.r, second.r), modulate(first.g, second.g), modulate(first.b, second.b),
            modulate(first.a, second.a)};
}

constexpr Rgba premultiplied(Rgba color)
{
    return {modulate(color.r, color.a), modulate(color.g, color.a), modulate(color.b, color.a), color.a};
}

} // namespace engine
