// bench-bare-window: the least that any program with such a window costs. It shows one cleared frame, then waits as the
// game's loop waits between its frames, and draws nothing more.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

/// The game's frame interval, in milliseconds: the loop wakes as often as the game's.
constexpr Uint32 kFrameInterval = 1000 / 30;

/// Where the window system can wait for an event, the game waits for one until its next frame. SDL's offscreen driver
/// cannot, and would look for one every millisecond, so there the game sleeps.
bool awaitEvent(SDL_Event& event, bool canWait)
{
    if (canWait)
        return SDL_WaitEventTimeout(&event, kFrameInterval);
    if (SDL_PollEvent(&event))
        return true;
    SDL_Delay(kFrameInterval);
    return SDL_PollEvent(&event);
}

} // namespace

int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bench-bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::puts("first frame");
    std::fflush(stdout);

    const bool canWait = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    SDL_Event event{};
    while (!awaitEvent(event, canWait) || event.type != SDL_QUIT) {
    }
    SDL_Quit();
}
