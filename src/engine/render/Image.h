#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), top row first, no padding. Any thread may use it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Image filled(int width, int height, Rgba color);
    /// Decodes PNG or JPEG. Anything else, and a truncated or absurdly large picture, gives nothing.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads a file through the search paths and the image hook. A missing file is reported and a bad one logged.
    static std::optional<Image> load(std::string_view file);

    /// Writes JPEG when the path ends in ".jpg" and PNG otherwise.
    bool save(const std::string& path) const;

    /// The pixel in a column and a row counted from the top; transparent outside the picture.
    Rgba pixelAt(int column, int row) const;
    void premultiply();
    /// Half as wide and half as high, but at least one pixel, filtered as a graphics card makes its smaller copies:
    /// each pixel blends the nearest four at the place it stands for.
    Image halved() const;
};

/// Turns a picture file's bytes, in place, into the bytes to decode. It is called from loader threads too.
using ImageHook = std::function<void(std::string& bytes)>;

/// Installs the hook through which every picture file passes. An empty one removes it.
void setImageHook(ImageHook hook);

} // namespace engine
