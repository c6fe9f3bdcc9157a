#include "engine/render/Screen.h"

#include "engine/render/Renderer.h"
#include "engine/render/WindowBuffer.h"
#include "support/Log.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Screen* g_screen = nullptr;

/// The video drivers worth trying. Left to itself SDL would end up with one that shows nothing.
std::string driversForWindow()
{
    const auto variable = [](const char* name) { return std::string(SDL_getenv(name) ? SDL_getenv(name) : ""); };
    if (const std::string wanted = variable("SDL_VIDEODRIVER"); !wanted.empty())
        return wanted;
    return variable("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland";
}

/// The graphics driver keeps some memory in its globals for good. Once it is unloaded, a leak checker sees that as
/// lost.
void keepDriverLoaded()
{
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

void requestContextAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window only receives finished pictures, so it needs no alpha, stencil or depth.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

Rect fitInside(Size picture, Size frame)
{
    const float scale = std::min(frame.width / picture.width, frame.height / picture.height);
    // The world's size was rounded to whole design pixels, which must not leave a sliver of a bar.
    const auto side = [&](float length, float room) {
        return room - length * scale <= std::max(scale, 1.0f) ? room : std::round(length * scale);
    };
    const Size size{side(picture.width, frame.width), side(picture.height, frame.height)};
    return {{std::floor((frame.width - size.width) / 2), std::floor((frame.height - size.height) / 2)}, size};
}

bool Screen::open(const std::string& title, Size size, bool visible, std::string& error)
{
    close();
    if (visible) {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    } else {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    std::unique_ptr<Screen> screen(new Screen);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visible ? driversForWindow().c_str() : "offscreen",
                            SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        error = "there is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)";
        return false;
    }

    requestContextAttributes();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    screen->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height), flags);
    screen->m_context = screen->m_window ? SDL_GL_CreateContext(screen->m_window) : nullptr;
    if (!screen->m_context) {
        error = std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();
        return false;
    }
    keepDriverLoaded();
    SDL_GL_SetSwapInterval(visible ? 1 : 0);
    SDL_StopTextInput();
    screen->m_renderer = std::make_unique<Renderer>();
    screen->m_windowBuffer = std::make_unique<WindowBuffer>(WindowBuffer::ofCurrentContext());
    g_screen = screen.release();
    return true;
}

bool Screen::openWindow(const std::string& title, Size size, std::string& error)
{
    return open(title, size, true, error);
}

Screen* Screen::acquire(Size size)
{
    if (std::string error; !g_screen && !open({}, size, false, error))
        support::log::warning("{}", error);
    return g_screen;
}

Screen* Screen::current()
{
    return g_screen;
}

void Screen::close()
{
    delete std::exchange(g_screen, nullptr);
}

Screen::~Screen()
{
    m_renderer.reset();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Screen::getPixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

Size Screen::getWindowSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

void Screen::show(const DrawList& list)
{
    const Size pixels = getPixelSize();
    m_windowBuffer->follow(m_window, pixels);
    const auto changed =
        m_renderer->drawToScreen(list, pixels, fitInside(list.getArea(), pixels), m_windowBuffer->age());
    m_windowBuffer->show(m_window, changed);
    m_renderer->windowSwapped();
}

void Screen::windowExposed()
{
    m_renderer->forgetWindow();
}

Image Screen::capture(const DrawList& list)
{
    const Rect viewport = fitInside(list.getArea(), getPixelSize());
    m_renderer->drawToScreen(list, getPixelSize(), viewport, m_windowBuffer->age());
    return Renderer::readPixels(viewport);
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// SDL opens D-Bus with its video system and never shuts that library down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

/// The sanitizer learns the thread-local blocks of the libraries that the video system opens at run time by watching
/// `__tls_get_addr`, and with this C library it sometimes records a range that is not memory, on which the leak
/// checker's tracer crashes at exit. Those blocks are ordinary heap blocks that the threads' own storage points to, so
/// the leak checker finds what they hold without that record.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
