/*
 * Makes a small square head picture out of a picture file. saveCroppedPicture reads and decodes
 * the file, cropped() divides the middle square into a grid of boxes, and meanOf() turns each box
 * into one opaque pixel. A failure at any of these file steps gives nothing.
 */
#include "desktop/PictureCrop.h"

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "support/StringUtil.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

constexpr int kHeadSize = 256;
constexpr int kChannels = 4;
constexpr int kOpaque = 255;

/// The mean colour of a box of pixels, laid over white.
std::array<std::uint8_t, kChannels> meanOf(const engine::Image& picture, int left, int top, int right, int bottom)
{
    std::array<std::int64_t, 3> sums{};
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const std::uint8_t* pixel = &picture.pixels[(std::size_t(row) * picture.width + column) * kChannels];
            // Each pixel is blended with white before it is summed: a channel of 200 with alpha
            // 128 counts as 200 * 128 / 255 + 255 - 128 = 227, and a fully transparent one as 255.
            for (std::size_t channel = 0; channel < sums.size(); ++channel)
                sums[channel] += pixel[channel] * pixel[3] / kOpaque + kOpaque - pixel[3];
        }
    }
    const auto mean = [&](int channel) {
        return static_cast<std::uint8_t>(sums[channel] / ((right - left) * (bottom - top)));
    };
    return {mean(0), mean(1), mean(2), kOpaque};
}

engine::Image cropped(const engine::Image& picture)
{
    const int side = std::min(picture.width, picture.height);
    // A small picture is not enlarged. As size never exceeds side, each box is at least one pixel
    // wide and high, and the mean never divides by zero.
    const int size = std::min(side, kHeadSize);
    // For 1024x768, side is 768 and size 256, so the columns start at 128 and each box is 3 pixels
    // wide: x = 1 covers 131 to 133. One box ends where the next begins, so no pixel is skipped or
    // counted twice.
    const auto columnAt = [&](int x) { return (picture.width - side) / 2 + x * side / size; };
    const auto rowAt = [&](int y) { return (picture.height - side) / 2 + y * side / size; };
    engine::Image head{size, size};
    // Pixels are appended, so the rows must be made from top to bottom and each from left to
    // right.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            std::ranges::copy(meanOf(picture, columnAt(x), rowAt(y), columnAt(x + 1), rowAt(y + 1)),
                              std::back_inserter(head.pixels));
    }
    return head;
}

} // namespace

std::optional<std::string> saveCroppedPicture(const std::string& path, const std::string& folder)
{
    using std::filesystem::absolute;
    const auto bytes = engine::files::read(absolute(path).string());
    const auto picture = bytes ? engine::Image::decode(*bytes) : std::nullopt;
    if (!picture)
        return std::nullopt;
    // The hash is that of the source file's bytes, so the same file gives the same name again.
    const std::string saved = (absolute(folder) / (StringUtil::md5Hex16(*bytes) + ".jpg")).string();
    if (!engine::files::createDirectory(folder) || !cropped(*picture).save(saved))
        return std::nullopt;
    return saved;
}
