/*
 * Finds out what the current graphics context does with its window's buffer between pictures, and
 * from that tells how old the buffer's content is and how a new picture reaches the window. EGL is
 * asked first and then GLX; the one that has a context gives facts and functions, and
 * `chooseWindowUpdate` picks one way from the facts. The context must be current when
 * `ofCurrentContext` runs, as the display and surface are captured then. For each picture,
 * `follow` comes first, then the age is asked, and `show` comes after the drawing.
 */
#include "engine/render/WindowBuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>
#include <GL/glxext.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cmath>
#include <optional>
#include <utility>

namespace engine {
namespace {

/// The game links neither EGL nor GLX: SDL loads the one that it uses.
template <class Function>
Function* find(void* library, const char* name)
{
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

/// What one kind of context offers for its window's buffer.
struct Surface {
    SurfaceFacts facts;
    std::function<int()> age;
    /// True once the surface keeps its buffer through each swap.
    std::function<bool()> preserve;
    std::function<void(const Rect&)> copy;
};

std::optional<Surface> eglSurface()
{
    // RTLD_NOLOAD gives a handle only for a library that the process has loaded already, else
    // null. Each `find` then gives null too, and the test below answers with no surface, so that
    // GLX is tried.
    void* const library = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    const auto getContext = find<decltype(eglGetCurrentContext)>(library, "eglGetCurrentContext");
    const auto getDisplay = find<decltype(eglGetCurrentDisplay)>(library, "eglGetCurrentDisplay");
    const auto getSurface = find<decltype(eglGetCurrentSurface)>(library, "eglGetCurrentSurface");
    const auto query = find<decltype(eglQuerySurface)>(library, "eglQuerySurface");
    const auto queryString = find<decltype(eglQueryString)>(library, "eglQueryString");
    const auto chooseConfig = find<decltype(eglChooseConfig)>(library, "eglChooseConfig");
    const auto getConfigAttrib = find<decltype(eglGetConfigAttrib)>(library, "eglGetConfigAttrib");
    const auto setAttrib = find<decltype(eglSurfaceAttrib)>(library, "eglSurfaceAttrib");
    if (!getContext || !getDisplay || !getSurface || !query || !queryString || !chooseConfig || !getConfigAttrib ||
        !setAttrib || getContext() == EGL_NO_CONTEXT)
        return std::nullopt;

    const EGLDisplay display = getDisplay();
    const EGLSurface surface = getSurface(EGL_DRAW);
    Surface result;
    // Only a pixel buffer answers this.
    EGLint largest = -1;
    // EGL leaves `largest` untouched for other kinds of surface even when the query succeeds, so
    // the -1 set before tells them apart.
    result.facts.isPixelBuffer = query(display, surface, EGL_LARGEST_PBUFFER, &largest) && largest != -1;
    // Its picture stays through a swap, so nothing more need be asked.
    if (result.facts.isPixelBuffer)
        return result;
    const char* const extensions = queryString(display, EGL_EXTENSIONS);
    result.facts.tellsBufferAge = extensions && hasExtension(extensions, "EGL_EXT_buffer_age");
    EGLint id = 0;
    EGLint found = 0;
    EGLConfig config{};
    EGLint kinds = 0;
    if (query(display, surface, EGL_CONFIG_ID, &id)) {
        // The surface tells only the number of its config, so the config is looked up by that
        // number; its surface type then says whether preserving can be asked for.
        const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
        result.facts.canPreserve = chooseConfig(display, wanted, &config, 1, &found) && found == 1 &&
                                   getConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds) &&
                                   (kinds & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) != 0;
    }
    // With EGL_EXT_buffer_age, 0 means that the content is undefined, so a failed query gives the
    // same answer.
    result.age = [=] {
        EGLint age = 0;
        return query(display, surface, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
    };
    result.preserve = [=] {
        EGLint behaviour = 0;
        return setAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
               query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
    };
    return result;
}

std::optional<Surface> glxSurface()
{
    void* library = dlopen("libGLX.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    const auto getContext = find<decltype(glXGetCurrentContext)>(library, "glXGetCurrentContext");
    const auto getDisplay = find<decltype(glXGetCurrentDisplay)>(library, "glXGetCurrentDisplay");
    const auto getDrawable = find<decltype(glXGetCurrentDrawable)>(library, "glXGetCurrentDrawable");
    const auto queryExtensions = find<decltype(glXQueryExtensionsString)>(library, "glXQueryExtensionsString");
    const auto query = find<decltype(glXQueryDrawable)>(library, "glXQueryDrawable");
    const auto getAddress = find<decltype(glXGetProcAddressARB)>(library, "glXGetProcAddressARB");
    if (!getContext || !getDisplay || !getDrawable || !queryExtensions || !query || !getAddress || !getContext())
        return std::nullopt;

    Display* const display = getDisplay();
    const GLXDrawable drawable = getDrawable();
    const char* const extensions = queryExtensions(display, DefaultScreen(display));
    const auto offers = [&](std::string_view name) { return extensions && hasExtension(extensions, name); };
    // An address may come back even for a function that the driver lacks, so the extension must be
    // offered as well.
    const auto copySubBuffer = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
        getAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    Surface result;
    result.facts.tellsBufferAge = offers("GLX_EXT_buffer_age");
    result.facts.copiesSubBuffer = offers("GLX_MESA_copy_sub_buffer") && copySubBuffer;
    result.age = [=] {
        unsigned age = 0;
        query(display, drawable, GLX_BACK_BUFFER_AGE_EXT, &age);
        return static_cast<int>(age);
    };
    result.preserve = [] { return false; };
    // The rectangles from `drawToScreen` and this call both count from the bottom left, so nothing
    // is flipped.
    result.copy = [=](const Rect& area) {
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        copySubBuffer(display, drawable, whole(area.x), whole(area.y), whole(area.width), whole(area.height));
    };
    return result;
}

} // namespace

// Several facts may hold at once, so the order decides: a driver that tells the age and also
// copies parts gives DriverAge.
WindowUpdate chooseWindowUpdate(const SurfaceFacts& facts)
{
    if (facts.isPixelBuffer)
        return WindowUpdate::Kept;
    if (facts.tellsBufferAge)
        return WindowUpdate::DriverAge;
    if (facts.copiesSubBuffer)
        return WindowUpdate::SubBufferCopy;
    return facts.canPreserve ? WindowUpdate::Preserve : WindowUpdate::Whole;
}

bool hasExtension(std::string_view extensions, std::string_view name)
{
    for (std::size_t start = 0; start < extensions.size();) {
        // Whole names are compared, so a longer name that begins with the wanted one does not
        // match. In "a bc" the first turn compares "a"; the next starts at 2, finds no space, and
        // has its end held to 4, which gives "bc".
        const std::size_t end = std::min(extensions.find(' ', start), extensions.size());
        if (extensions.substr(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

WindowBuffer WindowBuffer::ofCurrentContext()
{
    WindowBuffer buffer;
    std::optional<Surface> surface = eglSurface();
    if (!surface)
        surface = glxSurface();
    if (!surface)
        return buffer;
    const auto kept = [] { return 1; };
    switch (chooseWindowUpdate(surface->facts)) {
    case WindowUpdate::Kept: buffer.m_age = kept; break;
    case WindowUpdate::DriverAge: buffer.m_age = surface->age; break;
    case WindowUpdate::SubBufferCopy:
        buffer.m_age = kept;
        buffer.m_copy = surface->copy;
        buffer.m_isKeptAcrossSwaps = true;
        break;
    case WindowUpdate::Preserve:
        // If the surface refuses, the buffer stays as it was constructed, just as for Whole.
        if (surface->preserve()) {
            buffer.m_age = kept;
            buffer.m_isKeptAcrossSwaps = true;
        }
        break;
    case WindowUpdate::Whole: break;
    }
    return buffer;
}

void WindowBuffer::follow(SDL_Window* window, Size pixels)
{
    // The first size is the one that the buffer was made at.
    const Size before = std::exchange(m_pixels, pixels);
    // A change from 800x600 to 1024x768 swaps once, before the age is asked and the picture drawn.
    // An unchanged size does not swap, nor does the first call, when `m_pixels` is still empty.
    if (m_isKeptAcrossSwaps && before != Size{} && before != pixels)
        SDL_GL_SwapWindow(window);
}

void WindowBuffer::show(SDL_Window* window, const std::vector<Rect>& changed) const
{
    // With `m_copy` there is no swap: the copies leave the back buffer as it is, which keeps its
    // fixed age of 1 true. An empty list then does nothing, while without `m_copy` the swap comes
    // even when nothing has changed.
    if (!m_copy) {
        SDL_GL_SwapWindow(window);
        return;
    }
    // Each copy flushes the drawing before it.
    for (const Rect& area : changed)
        m_copy(area);
}

} // namespace engine
