#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
};

/// How what is drawn (source) mixes with what is there (destination). Sources are premultiplied. Alpha has factors of
/// its own, because the screen's alpha serves as a mask and ordinary drawing must leave it at 1.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
    BlendFactor sourceAlpha = source;
    BlendFactor destinationAlpha = destination;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One, BlendFactor::Zero, BlendFactor::One};

/// Cuts a hole of the sprite's shape into the screen's alpha, for a `kBlendFillHole` sprite drawn next.
inline constexpr Blend kBlendCutHole{BlendFactor::OneMinusSrcAlpha, BlendFactor::OneMinusSrcColor, BlendFactor::Zero,
                                     BlendFactor::OneMinusSrcAlpha};
/// Shows the sprite only inside the hole, and closes it.
inline constexpr Blend kBlendFillHole{BlendFactor::OneMinusDstAlpha, BlendFactor::DstAlpha, BlendFactor::One,
                                      BlendFactor::One};

} // namespace engine
