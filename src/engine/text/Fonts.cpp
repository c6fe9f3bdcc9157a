/*
 * Opens the system font's faces on demand, and measures and rasterises single lines with SDL_ttf.
 * Both measureText and rasteriseLine first split a line into runs that share a face, then handle
 * the runs from left to right. Open faces are shared through one Library, keyed by file and size.
 * The font files must be named with setFontFiles before text is measured or drawn, and closeFonts
 * releases the faces again.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Utf8.h"
#include "engine/files/Files.h"
#include "engine/text/Glyphs.h"
#include "engine/text/LineBreaks.h"
#include "support/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {
namespace {

/// Sizes are kept in quarter pixels: fine enough for any window scale, coarse enough to share the open faces.
constexpr int kStepsPerPixel = 4;
constexpr int kLargestSize = 512;
constexpr std::size_t kMostOpenFaces = 96;
// In pixels. rasteriseLine limits the picture to this width, and stamp cuts off what lies beyond
// it.
constexpr int kWidestLine = 4096;

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Library {
    FontFiles files;
    // Keyed by the address of a member of `files`, not by its text, so the entries must go when
    // the files change.
    std::map<std::pair<const std::string*, int>, FontPtr> faces;
    std::set<const std::string*> broken;

    /// `file` is one of the members of `files`.
    TTF_Font* face(const std::string& file, int steps)
    {
        // A face that failed is not tried again at any size until closeFonts, which also keeps the
        // warning from repeating with each text.
        if (broken.contains(&file))
            return nullptr;
        if (const auto found = faces.find({&file, steps}); found != faces.end())
            return found->second.get();

        // A size in points at this resolution comes out in quarter pixels: 98 steps at 18 dpi are
        // 98 * 18 / 72 = 24.5 pixels.
        constexpr unsigned kDpi = 72 / kStepsPerPixel;
        const bool ready = TTF_WasInit() || TTF_Init() == 0;
        TTF_Font* const font = ready ? TTF_OpenFontDPI(files::fullPath(file).c_str(), steps, kDpi, kDpi) : nullptr;
        if (!font) {
            support::log::warning("cannot open the font \"{}\": {}", file, TTF_GetError());
            broken.insert(&file);
            return nullptr;
        }
        // Unrounded advances, so that a line has the same proportions at every window size.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        if (&file == &files.thai)
            TTF_SetFontScriptName(font, "Thai");
        faces.emplace(std::pair(&file, steps), FontPtr(font, TTF_CloseFont));
        return font;
    }
};

Library& library()
{
    // Not deleted, so that no face is closed during static destruction, when SDL_ttf may already
    // be shut down. closeFonts does that in time.
    static auto* const instance = new Library;
    return *instance;
}

/// A stretch of a line that one face draws.
struct Run {
    TTF_Font* font;
    std::string text;
};

// ASCII goes to the Latin face without a lookup. Other characters outside Thai go to the Chinese
// face when the Latin one is missing or lacks them, whether or not the Chinese one has them.
TTF_Font* faceFor(char32_t character, bool bold, int steps)
{
    Library& fonts = library();
    if (isThai(character))
        return fonts.face(fonts.files.thai, steps);
    TTF_Font* const latin = fonts.face(bold ? fonts.files.bold : fonts.files.regular, steps);
    if (character < 0x80 || (latin && TTF_GlyphIsProvided32(latin, character)))
        return latin;
    return fonts.face(fonts.files.chinese, steps);
}

// The runs hold bare font pointers, valid until faces are next cleared. Clearing happens just here
// at the start, before any pointer is taken, so a caller must finish with its runs before it asks
// for more.
std::vector<Run> splitIntoRuns(std::string_view line, FontStyle style, float pixelScale)
{
    // Dragging the window's edge passes through many sizes, each of which holds its files open.
    if (library().faces.size() > kMostOpenFaces)
        library().faces.clear();

    // Size 24 at scale 1.3 is 31.2 pixels, or 124.8 steps, which rounds to 125 and opens the face
    // at 31.25 pixels.
    const auto steps =
        static_cast<int>(std::lround(std::clamp<float>(style.size * pixelScale, 1, kLargestSize) * kStepsPerPixel));
    std::vector<Run> runs;
    for (std::size_t offset = 0; offset < line.size();) {
        const std::size_t start = offset;
        const char32_t character = nextCodePoint(line, offset);
        // Control characters, and those whose face cannot be opened, are dropped without ending
        // the current run.
        TTF_Font* const font = character < ' ' ? nullptr : faceFor(character, style.bold, steps);
        if (!font)
            continue;
        if (runs.empty() || runs.back().font != font)
            runs.push_back({font, {}});
        // Bytes that decode to the replacement character are swapped for its proper UTF-8 form, so
        // that SDL_ttf is not handed malformed text.
        runs.back().text += character == kReplacementCharacter ? "\uFFFD" : line.substr(start, offset - start);
    }
    return runs;
}

/// Copies the coverage of a run, which is the top byte of each pixel, as far as the picture reaches.
void stamp(const SDL_Surface& run, int left, int top, Image& picture)
{
    // Leaves the last column free as the transparent border. The width drops to zero or below once
    // `left` has passed the edge, and the loop then copies nothing.
    const int width = std::min(run.w, picture.width - 1 - left);
    for (int y = 0; y < run.h && width > 0; ++y) {
        const auto* const source =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(run.pixels) + y * run.pitch);
        std::uint8_t* const target = picture.pixels.data() + 4 * ((top + y) * picture.width + left);
        // Writes the coverage into all four channels, which is premultiplied white: 128 becomes
        // (128, 128, 128, 128).
        for (int x = 0; x < width; ++x)
            std::memset(target + 4 * x, static_cast<int>(source[x] >> 24), 4);
    }
}

} // namespace

void setFontFiles(FontFiles files)
{
    // Must come first: the new paths are moved into the same strings, so old faces would otherwise
    // be found under the new files' addresses.
    closeFonts();
    library().files = std::move(files);
}

void closeFonts()
{
    // Faces have to be closed before TTF_Quit. Later use is still possible, since face() starts
    // the library again.
    library().faces.clear();
    library().broken.clear();
    if (TTF_WasInit())
        TTF_Quit();
}

float lineHeight(FontStyle style)
{
    return std::round(style.size * 1.25f);
}
float baselineDepth(FontStyle style)
{
    return std::round(style.size * 0.98f);
}

float measureText(std::string_view line, FontStyle style)
{
    int total = 0;
    // Measures at scale 1, so that line breaks do not depend on the window's size.
    for (const Run& run : splitIntoRuns(line, style, 1)) {
        int width = 0;
        TTF_SizeUTF8(run.font, run.text.c_str(), &width, nullptr);
        total += width;
    }
    return static_cast<float>(total);
}

LinePicture rasteriseLine(std::string_view line, FontStyle style, float pixelScale)
{
    struct Piece {
        SurfacePtr surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (const Run& run : splitIntoRuns(line, style, pixelScale)) {
        SurfacePtr surface(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface)
            continue;
        const int runAscent = TTF_FontAscent(run.font);
        width += surface->w;
        ascent = std::max(ascent, runAscent);
        // Ascent and descent are gathered separately because runs of different faces share a
        // baseline, not a top.
        descent = std::max(descent, surface->h - runAscent);
        pieces.push_back({std::move(surface), runAscent});
    }
    if (pieces.empty())
        return {};

    LinePicture picture{Image::filled(std::min(width + 2, kWidestLine), ascent + descent + 2, {0, 0, 0, 0}),
                        ascent + 1};
    int left = 1;
    for (const Piece& piece : pieces) {
        // With run ascents of 20 and 24 the baseline is row 25, and the runs start at rows 5 and
        // 1.
        stamp(*piece.surface, left, picture.baseline - piece.ascent, picture.image);
        left += piece.surface->w;
    }
    return picture;
}

} // namespace engine
