/*
 * Reads, checks, converts and writes pictures, with SDL_image doing the coding. `load` reads a
 * file, passes its bytes through the installed hook and gives them to `decode`, which checks them
 * for soundness before the decoder sees them and then copies the result into plain RGBA bytes.
 * `decode` and `save` both reach SDL through `viewOf`, a surface laid over the picture's own
 * memory. The hook is the only changeable state that calls share, and a mutex guards it; the
 * remaining methods work on their own picture alone.
 */
#include "engine/render/Image.h"

#include "engine/files/Files.h"
#include "support/Log.h"
#include "support/Missing.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kLongestSide = 8192;
constexpr int kJpegQuality = 90;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct HookSlot {
    std::mutex mutex;
    ImageHook hook;
};

HookSlot& hookSlot()
{
    // Never deleted, so a loader thread still running at exit finds the mutex and the hook alive.
    static auto* const slot = new HookSlot;
    return *slot;
}

// Gives a copy, so the lock is not held while the hook runs, and a slow hook does not hold up
// other loaders or `setImageHook`.
ImageHook currentHook()
{
    const std::lock_guard lock(hookSlot().mutex);
    return hookSlot().hook;
}

/// The codecs' start-up is not safe to run on two threads at once.
void startCodecs()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Reads a number whose highest byte comes first: 0x01 0x02 gives 258. The offset is clamped
// because `substr` throws beyond the end; a read past the end uses the bytes that are left, or
// gives 0. The cast to unsigned keeps bytes above 127 from turning negative.
std::size_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length)
{
    std::size_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// The decoder does not notice when its input runs out, so the closing chunk is looked for here.
bool isSoundPng(std::string_view bytes)
{
    // A PNG opens with an 8-byte signature, then the header chunk's length and type, 4 bytes each,
    // so the width stands at 16 and the height at 20.
    return bytes.starts_with("\x89PNG") && bytes.rfind("IEND") != bytes.npos &&
           bigEndian(bytes, 16, 4) <= kLongestSide && bigEndian(bytes, 20, 4) <= kLongestSide;
}

/// The decoder would fill the rest of a truncated file with grey, so the end marker is looked for here.
bool isSoundJpeg(std::string_view bytes)
{
    constexpr std::size_t kFill = 0xFFFF;
    constexpr std::size_t kFirstFrameHeader = 0xFFC0;
    constexpr std::size_t kLastFrameHeader = 0xFFC3;
    constexpr std::size_t kStartOfScan = 0xFFDA;
    if (!bytes.starts_with("\xFF\xD8"))
        return false;
    // Walks from segment to segment. A segment's length counts its own two bytes but not the
    // marker, so a marker at 2 with length 16 leads to 20. Stepping over whole segments also keeps
    // the headers of an embedded thumbnail from being taken for the picture's. Each round moves on
    // by at least one byte, so the loop ends.
    for (std::size_t at = 2; at < bytes.size();) {
        const std::size_t marker = bigEndian(bytes, at, 2);
        if (marker == kStartOfScan)
            return bytes.find("\xFF\xD9", at) != std::string_view::npos;
        // In a frame header the marker, the length and one byte of precision come first, which
        // puts the height at 5 and the width at 7.
        if (marker >= kFirstFrameHeader && marker <= kLastFrameHeader &&
            std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2)) > kLongestSide)
            return false;
        at += marker == kFill ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return false;
}

// The surface borrows the pixels and does not copy them, so the image must outlive it and must not
// be resized meanwhile. `decode` writes through the view; `save` only reads.
SurfacePtr viewOf(const Image& image)
{
    void* const pixels = const_cast<std::uint8_t*>(image.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

void setImageHook(ImageHook hook)
{
    const std::lock_guard lock(hookSlot().mutex);
    hookSlot().hook = std::move(hook);
}

Image Image::filled(int width, int height, Rgba color)
{
    Image image{
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel)};
    // The vector starts out zeroed, so a clear picture needs no loop.
    if (color != Rgba{0, 0, 0, 0}) {
        for (std::size_t i = 0; i < image.pixels.size(); i += kBytesPerPixel)
            std::memcpy(&image.pixels[i], &color, kBytesPerPixel);
    }
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (!isSoundPng(bytes) && !isSoundJpeg(bytes))
        return std::nullopt;
    startCodecs();
    // The last argument makes the loader close the stream, even when decoding fails.
    const SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                             SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;

    // An unblended copy converts any pixel format, and leaves out the pixels of a transparent colour key.
    Image image = filled(decoded->w, decoded->h, {0, 0, 0, 0});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(image).get(), nullptr) != 0)
        return std::nullopt;
    return image;
}

std::optional<Image> Image::load(std::string_view file)
{
    std::optional<std::string> bytes = files::read(file);
    if (!bytes) {
        support::reportMissing("picture", file);
        return std::nullopt;
    }
    // The hook must run before `decode`, whose checks look at the final bytes. The test matters
    // because calling an empty `std::function` throws.
    if (const ImageHook hook = currentHook())
        hook(*bytes);
    std::optional<Image> image = decode(*bytes);
    if (!image)
        support::log::warning("cannot decode the picture {}", file);
    return image;
}

bool Image::save(const std::string& path) const
{
    startCodecs();
    const SurfacePtr surface = viewOf(*this);
    if (!surface || pixels.empty())
        return false;
    if (path.ends_with(".jpg"))
        return IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Rgba Image::pixelAt(int column, int row) const
{
    if (column < 0 || column >= width || row < 0 || row >= height)
        return {0, 0, 0, 0};
    // With a width of 10, column 3 of row 2 is pixel 23, which starts at byte 92.
    const std::uint8_t* const pixel = &pixels[static_cast<std::size_t>(row * width + column) * kBytesPerPixel];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Works in place and keeps no note of it, so a second call would darken translucent pixels again.
void Image::premultiply()
{
    // The one format that this function takes also has its alpha in the fourth byte; the other three are treated alike.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4, SDL_PIXELFORMAT_ARGB8888,
                         pixels.data(), width * 4);
}

Image Image::halved() const
{
    struct Tap {
        int first;
        int second;
        float weight;
    };
    // Where each row or column of the result samples this picture.
    const auto taps = [](int from, int to) {
        std::vector<Tap> list;
        for (int i = 0; i < to; ++i) {
            // Centres are matched to centres. Going from 5 to 2, the first place is 0.5 * 2.5 -
            // 0.5 = 0.75, which blends pixels 0 and 1 with weight 0.75 on the second. A side of 1
            // gives place 0 and uses that pixel twice.
            const float place =
                std::clamp((static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f,
                           0.0f, static_cast<float>(from - 1));
            const int first = static_cast<int>(place);
            list.push_back({first, std::min(first + 1, from - 1), place - static_cast<float>(first)});
        }
        return list;
    };
    const std::vector<Tap> columns = taps(width, std::max(width / 2, 1));
    const std::vector<Tap> rows = taps(height, std::max(height / 2, 1));
    Image half = filled(static_cast<int>(columns.size()), static_cast<int>(rows.size()), {0, 0, 0, 0});
    std::uint8_t* out = half.pixels.data();
    for (const Tap& row : rows) {
        const std::uint8_t* const top = &pixels[static_cast<std::size_t>(row.first * width) * kBytesPerPixel];
        const std::uint8_t* const bottom = &pixels[static_cast<std::size_t>(row.second * width) * kBytesPerPixel];
        for (const Tap& column : columns) {
            for (std::size_t channel = 0; channel < kBytesPerPixel; ++channel) {
                const auto at = [&](const std::uint8_t* line, int x) {
                    return static_cast<float>(line[static_cast<std::size_t>(x) * kBytesPerPixel + channel]);
                };
                const auto across = [&](const std::uint8_t* line) {
                    return at(line, column.first) + (at(line, column.second) - at(line, column.first)) * column.weight;
                };
                // Blends along both lines, then between them. Every channel is blended by itself,
                // so colour hidden under clear pixels counts in full unless `premultiply` ran
                // first.
                const float value = across(top) + (across(bottom) - across(top)) * row.weight;
                *out++ = static_cast<std::uint8_t>(value + 0.5f);
            }
        }
    }
    return half;
}

} // namespace engine
