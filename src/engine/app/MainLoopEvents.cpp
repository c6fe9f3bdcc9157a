// From the window system's events to the engine's input.

#include "engine/app/MainLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

/// Window coordinates count down from the top, and the picture may have bars beside it.
Transform worldToWindow()
{
    const Size world = Director::instance().getVisibleSize();
    const Size window = Screen::current()->getWindowSize();
    const Rect picture = fitInside(world, window);
    return {picture.width / world.width, 0, 0, -picture.height / world.height, picture.x, window.height - picture.y};
}

Vec2 toWorld(int x, int y)
{
    return worldToWindow().inverse().apply({x, y});
}

void paste()
{
    char* const text = SDL_GetClipboardText();
    input::typeText(text);
    SDL_free(text);
}

void handleKey(const SDL_KeyboardEvent& key)
{
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        if (!key.repeat)
            input::pressBack();
        break;
    case SDLK_BACKSPACE: input::pressEditKey(EditKey::Backspace); break;
    case SDLK_DELETE: input::pressEditKey(EditKey::Delete); break;
    case SDLK_LEFT: input::pressEditKey(EditKey::Left); break;
    case SDLK_RIGHT: input::pressEditKey(EditKey::Right); break;
    case SDLK_HOME: input::pressEditKey(EditKey::Home); break;
    case SDLK_END: input::pressEditKey(EditKey::End); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: input::pressEditKey(EditKey::Enter); break;
    case SDLK_v:
        if (key.keysym.mod & KMOD_CTRL)
            paste();
        break;
    default: break;
    }
}

void handleInput(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input::touchBegan(toWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            input::touchMoved(toWorld(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input::touchEnded(toWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        input::wheel(toWorld(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: input::typeText(event.text.text); break;
    case SDL_TEXTEDITING: input::composeText(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
        input::composeText(event.editExt.text);
        SDL_free(event.editExt.text);
        break;
    default: break;
    }
}

void handleWindowChange(const SDL_WindowEvent& change, MainLoop& loop)
{
    switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED: loop.enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: loop.enterForeground(); break;
    case SDL_WINDOWEVENT_EXPOSED:
        // A window whose pictures reach it by copies of what changed gets the whole picture again.
        Screen::current()->windowExposed();
        Director::instance().invalidate();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Director::instance().invalidate(); break;
    default: break;
    }
}

/// The input method is on only while something has the keyboard focus, and opens beside it.
void followKeyboardFocus()
{
    const TextReceiver* const focus = input::getFocus();
    if (focus) {
        const Rect area = worldToWindow().bounds(focus->getInputArea());
        const SDL_Rect box{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                           static_cast<int>(area.height)};
        SDL_SetTextInputRect(&box);
    }
    if (focus && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!focus && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

/// SDL waits for the window system's next event where it can. Elsewhere, as with its offscreen driver, it would look
/// for one every millisecond and keep a processor awake for nothing.
bool canWaitForEvents()
{
    const char* const driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string_view(driver) != "offscreen";
}

/// Gives the first event to come within that time, if any.
bool awaitEvent(SDL_Event& event, int milliseconds)
{
    if (canWaitForEvents())
        return SDL_WaitEventTimeout(&event, milliseconds);
    if (SDL_PollEvent(&event))
        return true;
    SDL_Delay(static_cast<Uint32>(milliseconds));
    return SDL_PollEvent(&event);
}

} // namespace

bool MainLoop::handleWindowEvents(double waitSeconds)
{
    if (!Screen::acquire(Director::instance().getFrameSize())) {
        Director::instance().requestQuit();
        return false;
    }
    followKeyboardFocus();
    SDL_Event event;
    const int waitMilliseconds = static_cast<int>(std::ceil(std::max(waitSeconds, 0.0) * 1000));
    bool hasCome = false;
    for (bool hasEvent = awaitEvent(event, waitMilliseconds); hasEvent; hasEvent = SDL_PollEvent(&event)) {
        hasCome = true;
        if (event.type == SDL_QUIT)
            Director::instance().requestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            handleWindowChange(event.window, *this);
        else
            handleInput(event);
    }
    return hasCome;
}

} // namespace engine
