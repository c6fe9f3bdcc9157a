/*
 * Takes a blurred, shrunken picture of the screen and lends it to a callback. gaussianBlur() waits
 * in a one-shot listener for the end of the next frame and then calls onCaptureScreen(), which
 * does the work. Two file-wide variables keep requests from overlapping.
 */
#include "ui/layout/ScreenCapture.h"

#include "engine/core/Events.h"
#include "engine/scene/Director.h"
#include "ui/layout/StackBlur.h"

#include <utility>

using engine::Image;
using engine::events::ListenerId;

namespace {

constexpr int kBlurRadius = 5;

ListenerId s_pending = ListenerId::None;
bool s_capturing = false;

// Takes one source pixel for each target pixel, without averaging. Sizes round down: 1280 x 720 at
// scale 3 gives 426 x 240. A scale above either side leaves no pixels, which the caller takes as
// failure.
Image shrink(const Image& screen, int scale)
{
    Image small{.width = screen.width / scale, .height = screen.height / scale};
    small.pixels.reserve(std::size_t{4} * small.width * small.height);
    for (int row = 0; row < small.height; ++row) {
        for (int column = 0; column < small.width; ++column) {
            const auto [r, g, b, a] =
                screen.pixelAt(column * screen.width / small.width, row * screen.height / small.height);
            small.pixels.insert(small.pixels.end(), {r, g, b, a});
        }
    }
    return small;
}

} // namespace

void gaussianBlur(CaptureCallback callback, int scale)
{
    if (s_pending != ListenerId::None)
        return;
    s_pending =
        engine::events::listen(engine::events::kAfterDraw, [callback = std::move(callback), scale](const std::any&) {
            // Clears the slot before the callback runs, so that the callback can already request
            // the next blur.
            engine::events::remove(std::exchange(s_pending, ListenerId::None));
            onCaptureScreen(callback, scale);
        });
}

void onCaptureScreen(const CaptureCallback& callback, int scale)
{
    Image picture = s_capturing || scale < 1 ? Image{} : shrink(engine::Director::instance().captureScreen(), scale);
    if (picture.pixels.empty()) {
        callback(false, nullptr);
        return;
    }
    stackblur(picture.pixels.data(), picture.width, picture.height, kBlurRadius);
    s_capturing = true;
    callback(true, &picture);
    s_capturing = false;
}
