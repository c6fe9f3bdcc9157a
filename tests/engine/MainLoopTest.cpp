/*
 * Drives a headless main loop through launch, frames, the background, window events and shutdown,
 * and reads the order of events from one global journal. The small application, its scene and the
 * tests' own callbacks all write into that journal. Making a Game empties it, so a test makes its
 * Game before anything that it wants to find there. The last test opens a real window instead, and
 * expects that to fail.
 */
#include "tests/engine/EngineFixture.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

std::vector<std::string> g_journal;

struct Game : Application {
    struct Stage : Scene {
        void cleanup() override
        {
            Scene::cleanup();
            g_journal.emplace_back("scene");
        }
    };

    Game() { g_journal.clear(); }
    bool onLaunched() override
    {
        Director::instance().replaceScene(make<Stage>());
        return true;
    }
    void onEnterBackground() override { g_journal.emplace_back("background"); }
    void onEnterForeground() override { g_journal.emplace_back("foreground"); }
    void onShutdown() override { g_journal.emplace_back("application"); }
};

std::unique_ptr<MainLoop> launchHeadless(Game& game)
{
    std::string error;
    auto loop = MainLoop::open({.width = 640, .height = 360, .headless = true}, error);
    loop->launch(game);
    return loop;
}

TEST(MainLoopTest, ShutdownJoinsBackgroundWorkBeforeAnythingElseEnds)
{
    Game game;
    auto loop = launchHeadless(game);
    std::promise<void> started;
    // Runs until the shutdown itself asks it to stop, so its entry in the journal proves that the
    // shutdown waited for it.
    const auto longWork = [&] {
        started.set_value();
        while (!background::isStopping())
            std::this_thread::yield();
        g_journal.emplace_back("work");
    };
    background::run(longWork, [] { g_journal.emplace_back("completion"); });
    MainLoop::atShutdown([] { g_journal.emplace_back("task"); });
    loop->step();
    // The work must have begun before the loop ends, or the result would depend on the timing of
    // the threads.
    started.get_future().wait();

    loop.reset();
    // There is no "completion": one that is still due when the loop ends is not run. The scene is
    // cleaned up before the application hears of the shutdown, and tasks registered for the
    // shutdown come last.
    EXPECT_THAT(g_journal, ElementsAre("work", "scene", "application", "task"));
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
}

TEST(MainLoopTest, FramesTakeTheClocksTimeExceptInTheBackground)
{
    support::VirtualClock clock;
    Game game;
    const auto loop = launchHeadless(game);
    std::vector<float> frames;
    Scheduler::instance().schedule(&game, "tick", 0, [&](float seconds) { frames.push_back(seconds); });
    const auto stepAfter = [&](support::Clock::Duration time) {
        clock.advance(time);
        loop->step();
    };

    stepAfter(20ms);
    loop->enterBackground();
    loop->enterBackground();
    stepAfter(1s);
    clock.advance(1min);
    loop->enterForeground();
    stepAfter(40ms);
    stepAfter(5s);
    // The first step gives 0.02. The step in the background gives no frame, and neither its second
    // nor the minute after it is made up for, so the next frame is 0.04. The jump of 5 s is cut to
    // 0.25.
    EXPECT_THAT(frames, ElementsAre(0.02f, 0.04f, 0.25f));
    // Entering the background twice in a row is reported once.
    EXPECT_THAT(g_journal, ElementsAre("background", "foreground"));
}

TEST(MainLoopTest, WindowEventsBecomeTouchesInWorldCoordinatesAndTheBackKey)
{
    Game game;
    const auto loop = launchHeadless(game);
    Director& director = Director::instance();
    director.setDesignSize({1280, 720}, Fit::Height);
    loop->step();
    ASSERT_TRUE(director.present());

    Vec2 touched;
    director.getRunningScene()->listenForTouches()->onEnded = [&](const Touch& touch) { touched = touch.location; };
    const auto back = events::listen(events::kBackKey, [](const std::any&) { g_journal.emplace_back("back"); });
    for (SDL_Event event :
         {SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}},
          SDL_Event{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 100, .y = 10}},
          SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
          SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
          SDL_Event{.type = SDL_QUIT}})
        SDL_PushEvent(&event);
    // Returns when it reaches the quit event, which is therefore the last one pushed.
    loop->run();

    // The window of 640 by 360 shows a world of 1280 by 720, so distances double, and y is counted
    // from the bottom: (100, 10) becomes (200, 720 - 20).
    EXPECT_TRUE(isNear(touched, {200, 700}));
    EXPECT_THAT(g_journal, ElementsAre("back", "background"));
    // The listener is not tied to the loop or the game; if it stayed, it could write into the
    // journal of a later test.
    events::remove(back);
}

TEST(MainLoopTest, WithoutADisplayTheWindowFailsWithOneLine)
{
    ::unsetenv("SDL_VIDEODRIVER");
    ::setenv("DISPLAY", ":9876", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    std::string error;
    EXPECT_EQ(MainLoop::open({}, error), nullptr);
    // The pattern has to match the whole text, and its end admits no line break, so a message of
    // two lines would fail.
    EXPECT_THAT(error, ::testing::MatchesRegex("there is no display[^\n]*"));
}

} // namespace
} // namespace engine
