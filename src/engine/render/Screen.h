#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class DrawList;
class Renderer;
class WindowBuffer;

/// The largest rectangle of whole pixels with the aspect of `picture` that fits into the middle of `frame`.
Rect fitInside(Size picture, Size frame);

/// The window, or its invisible stand-in, with the graphics context. There is at most one.
class Screen {
public:
    /// Opens a real window. On failure `error` says why, in one line.
    static bool openWindow(const std::string& title, Size size, std::string& error);
    /// The open screen, or else a new invisible one of that size. Null, with a log line, if none can be made.
    static Screen* acquire(Size size);
    static Screen* current();
    static void close();

    ~Screen();

    Size getPixelSize() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Size getWindowSize() const;
    Renderer& getRenderer() const { return *m_renderer; }

    void show(const DrawList& list);
    /// The window system lost some of the window's pixels, as it may where another window lay over it.
    void windowExposed();
    /// Draws the list without showing it, and reads the picture back without the black bars beside it.
    Image capture(const DrawList& list);

private:
    Screen() = default;

    static bool open(const std::string& title, Size size, bool visible, std::string& error);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<WindowBuffer> m_windowBuffer;
};

} // namespace engine
