#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace engine {

/// What the surface of the current graphics context tells of the buffer that the next picture is drawn into.
struct SurfaceFacts {
    /// Swapping does nothing to it, as with the invisible window of SDL's offscreen driver.
    bool isPixelBuffer = false;
    /// The driver tells how many swaps ago it was shown.
    bool tellsBufferAge = false;
    /// Rectangles of it can be copied to the window without a swap, which leaves it as it was.
    bool copiesSubBuffer = false;
    /// It can be asked to keep its picture through each swap.
    bool canPreserve = false;
};

/// How a picture reaches the window, and so how the age of its buffer is known.
enum class WindowUpdate {
    /// A swap, which leaves the buffer as it was: it always holds the last picture.
    Kept,
    /// A swap, and the driver tells the age before each picture.
    DriverAge,
    /// No swap: what changed is copied from the buffer to the window, so the buffer holds the last picture.
    SubBufferCopy,
    /// A swap, and the surface is asked once to keep its buffer through each; where it agrees, as `Kept`.
    Preserve,
    /// A swap, and nobody knows what the buffer holds: the whole picture is copied to it each time.
    Whole,
};

/// An age that the driver tells costs nothing. A kept buffer costs a driver that would exchange buffers a copy at each
/// swap, and a swap hands the window the whole picture, where a copy of rectangles hands it only what changed.
WindowUpdate chooseWindowUpdate(const SurfaceFacts& facts);

/// Whether a list of extensions, separated by spaces, names this one.
bool hasExtension(std::string_view extensions, std::string_view name);

/// How pictures reach the window of the graphics context that was current when it was made.
class WindowBuffer {
public:
    /// Where keeping the buffer is the way to know its age, asks the surface to keep it. A context that is neither EGL
    /// nor GLX, or tells nothing, is `WindowUpdate::Whole`.
    static WindowBuffer ofCurrentContext();

    /// Before each picture, with the window's size in pixels. A buffer that is kept is made anew when the window
    /// changes size, and a driver may learn the new size only at a swap, as Mesa's software rasteriser does: so one is
    /// done before the first picture at that size, which is copied whole.
    void follow(SDL_Window* window, Size pixels);
    /// How many swaps ago the buffer that is drawn into now was shown, as `RecentDamage::toCopy` takes it.
    int age() const { return m_age(); }
    /// Shows the picture that was drawn into the buffer, of which these rectangles of pixels, from the bottom left,
    /// changed.
    void show(SDL_Window* window, const std::vector<Rect>& changed) const;

private:
    std::function<int()> m_age = [] { return 0; };
    /// Copies one rectangle to the window; none where a swap shows the picture.
    std::function<void(const Rect&)> m_copy;
    bool m_isKeptAcrossSwaps = false;
    Size m_pixels;
};

} // namespace engine
