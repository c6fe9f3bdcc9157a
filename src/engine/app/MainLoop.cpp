#include "engine/app/MainLoop.h"

#include "engine/audio/Audio.h"
#include "engine/core/Background.h"
#include "engine/core/Events.h"
#include "engine/core/LateLibrary.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Input.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/TextStrip.h"
#include "support/Clock.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

/// After a longer stall the game carries on from where it was, rather than skipping its animations.
constexpr double kLongestFrame = 0.25;
/// The longest that a still screen waits for its next frame, for the sake of what is polled with every frame, such as
/// the network. Shorter than the longest frame, so that the animations lose no time.
constexpr double kLongestRest = 0.2;
/// About how late a frame's step comes after its time, once the loop has woken.
constexpr double kWakeSlack = 0.001;
/// What the player does is answered at the full pace of the frames for a while, and so is its reply from the network.
constexpr double kAwakeAfterEvents = 1;

double now()
{
    return std::chrono::duration<double>(support::Clock::ticks()).count();
}

struct ShutdownTasks {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

ShutdownTasks& shutdownTasks()
{
    static auto* const instance = new ShutdownTasks;
    return *instance;
}

void runShutdownTasks()
{
    std::unique_lock lock(shutdownTasks().mutex);
    const auto tasks = std::exchange(shutdownTasks().tasks, {});
    lock.unlock();
    std::for_each(tasks.rbegin(), tasks.rend(), [](const auto& task) { task(); });
}

} // namespace

std::unique_ptr<MainLoop> MainLoop::open(const WindowOptions& options, std::string& error)
{
    const Size size{options.width, options.height};
    // Until the first picture is out, which the window's graphics driver draws only after opening libraries of its own.
    if (!options.headless)
        LateLibrary::holdBack();
    if (!options.headless && !Screen::openWindow(options.title, size, error)) {
        LateLibrary::release();
        return nullptr;
    }
    Director::instance().setFrameSize(size);
    setFontFiles(options.fonts);
    return std::unique_ptr<MainLoop>(new MainLoop);
}

MainLoop::MainLoop() : m_lastStep(now()) {}

MainLoop::~MainLoop()
{
    // The background work may wait for them.
    LateLibrary::release();
    background::stop();
    Director::instance().reset();
    if (m_application)
        m_application->onShutdown();
    runShutdownTasks();

    // The steps above may have started more of everything.
    background::stop();
    Director::instance().reset();
    Scheduler::instance().clear();
    releaseFrameObjects();

    audio::shutDown();
    FrameCache::instance().clear();
    TextureCache::instance().clear();
    TextStrip::releasePages();
    closeFonts();
    Screen::close();
}

void MainLoop::atShutdown(std::function<void()> task)
{
    const std::lock_guard lock(shutdownTasks().mutex);
    shutdownTasks().tasks.push_back(std::move(task));
}

bool MainLoop::launch(Application& application)
{
    m_application = &application;
    const bool launched = application.onLaunched();
    m_lastStep = now();
    return launched;
}

void MainLoop::step()
{
    const double previous = std::exchange(m_lastStep, now());
    if (!isResting())
        Director::instance().step(static_cast<float>(std::clamp(m_lastStep - previous, 0.0, kLongestFrame)));
}

bool MainLoop::isResting() const
{
    return m_inBackground || Director::instance().isPaused();
}

double MainLoop::frameAfter(double due) const
{
    const double interval = Director::instance().getFrameInterval();
    if (isResting())
        return due + kLongestFrame;
    if (interval <= 0 || now() < m_awakeUntil)
        return due + interval;
    // Counted from the step, which may have come late. A frame that comes a hair too early only finds the change due
    // at the next; one too late would show it late.
    const double untilChange = m_lastStep - due + Director::instance().timeUntilChange() - kWakeSlack;
    const double mostFrames = std::max(std::floor(kLongestRest / interval + 1e-3), 1.0);
    return due + std::clamp(std::ceil(untilChange / interval), 1.0, mostFrames) * interval;
}

void MainLoop::run()
{
    Director& director = Director::instance();
    double nextFrame = now();
    double lastFrame = nextFrame;
    while (!director.isQuitRequested()) {
        if (handleWindowEvents(nextFrame - now())) {
            m_awakeUntil = now() + kAwakeAfterEvents;
            nextFrame = std::min(nextFrame, lastFrame + director.getFrameInterval());
        }
        if (now() < nextFrame)
            continue;
        lastFrame = nextFrame;
        step();
        if (!isResting() && director.present())
            events::dispatch(events::kFrameShown);
        // Only what the first picture needs is opened before it.
        if (!isResting() && !std::exchange(m_hasShownFrame, true)) {
            LateLibrary::release();
            audio::openAhead();
            http::openLibraryAhead();
        }
        // A still screen, which only polls, sleeps until it is due to change.
        nextFrame = std::max(frameAfter(lastFrame), now());
    }
}

void MainLoop::enterBackground()
{
    if (std::exchange(m_inBackground, true))
        return;
    input::touchCancelled();
    if (m_application)
        m_application->onEnterBackground();
}

void MainLoop::enterForeground()
{
    if (!std::exchange(m_inBackground, false))
        return;
    m_lastStep = now();
    Director::instance().invalidate();
    if (m_application)
        m_application->onEnterForeground();
}

} // namespace engine
