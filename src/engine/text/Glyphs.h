#pragma once

#include "engine/render/Image.h"
#include "engine/text/Fonts.h"

namespace engine {

/// One line of text as premultiplied white pixels, with a transparent border of one pixel.
struct LinePicture {
    Image image;
    /// The number of rows above the baseline.
    int baseline = 0;
};

/// Draws a line with `pixelScale` pixels to the design pixel. The picture is empty when there is nothing to see.
LinePicture rasteriseLine(std::string_view line, FontStyle style, float pixelScale);

/// How far the baseline lies below the top of its line.
float baselineDepth(FontStyle style);

/// Closes the open faces. Part of the shutdown.
void closeFonts();

} // namespace engine
