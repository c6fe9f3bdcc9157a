#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The description of a font of glyph pictures on one page, in the common text form of ".fnt" files.
struct BitmapFont {
    struct Glyph {
        Rect rect;
        /// From the pen, at the top of the line, to the glyph's top-left corner; y counts downwards.
        Vec2 offset;
        float advance = 0;
    };

    float lineHeight = 0;
    /// Relative to the font file's folder.
    std::string pageFile;
    std::unordered_map<char32_t, Glyph> glyphs;

    /// Nothing when the line height, the page or all glyphs are absent, or a glyph lacks a field.
    static std::optional<BitmapFont> parse(std::string_view text);
};

} // namespace engine
