#pragma once

#include <functional>

namespace engine {
struct Image;
}

/// Receives the picture, which lives only for the call, or false and null.
using CaptureCallback = std::function<void(bool succeeded, const engine::Image* picture)>;

/// Captures the screen after the next frame, shrinks it by `scale` and blurs it. A request made while another one
/// waits is ignored.
void gaussianBlur(CaptureCallback callback, int scale);

/// The same at once. It fails inside another capture's callback and when the scale leaves nothing of the screen.
void onCaptureScreen(const CaptureCallback& callback, int scale);
