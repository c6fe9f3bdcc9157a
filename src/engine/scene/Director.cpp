/*
 * Keeps a stack of scenes, and apart from that the scene that really runs. The requests to
 * replace, push or pop only edit the stack and the list of ended scenes; `step` makes the top of
 * the stack run once actions and timers are through. Drawing goes its own way: `present` builds a
 * list, compares it with the one last shown and rasterises only a difference.
 */
#include "engine/scene/Director.h"

#include "engine/core/Background.h"
#include "engine/core/Events.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

Director::Director() : m_list(std::make_unique<DrawList>()), m_shownList(std::make_unique<DrawList>()) {}
Director::~Director() = default;

Director& Director::instance()
{
    static auto* const director = new Director;
    return *director;
}

void Director::replaceScene(Scene* scene)
{
    if (!scene || (!m_stack.empty() && m_stack.back().get() == scene))
        return;
    if (!m_stack.empty()) {
        m_ended.push_back(m_stack.back());
        m_stack.pop_back();
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene)
{
    if (!scene)
        return;
    // A scene popped and pushed again before the change must not be cleaned up while it is back on
    // the stack.
    std::erase_if(m_ended, [&](const Ref<Scene>& ended) { return ended.get() == scene; });
    m_stack.emplace_back(scene);
}

void Director::popScene()
{
    if (m_stack.size() < 2)
        return;
    m_ended.push_back(m_stack.back());
    m_stack.pop_back();
}

void Director::changeScene()
{
    const Ref<Scene> next = m_stack.empty() ? nullptr : m_stack.back().get();
    // Taken out whole, because a `cleanup` below may end further scenes and so add to `m_ended`
    // during the loop. Those wait for the next change.
    const auto ended = std::exchange(m_ended, {});
    const bool changes = next.get() != m_running.get();
    if (changes && m_running) {
        input::releaseFocus(input::getFocus());
        m_running->onExit();
        input::touchCancelled();
    }
    // Only scenes that left the stack are cleaned up; one that was pushed over gets `onExit` alone
    // and can run again.
    for (const Ref<Scene>& scene : ended) {
        keepUntilFrameEnd(scene);
        scene->cleanup();
    }
    m_running = next;
    if (changes && next)
        next->onEnter();
}

void Director::setFrameSize(Size pixels)
{
    m_visibleSize = m_frameSize = pixels;
}

void Director::setDesignSize(Size design, Fit fit)
{
    // Needs the frame size first, as `setFrameSize` overwrites the visible size. With a frame of
    // 1280 x 720, a design of 960 x 640 gives 960 x 540 for `Fit::Width` and 1138 x 640 for
    // `Fit::Height`.
    const float aspect = m_frameSize.width / m_frameSize.height;
    m_visibleSize = fit == Fit::Width ? Size{design.width, std::round(design.width / aspect)}
                                      : Size{std::round(design.height * aspect), design.height};
}

void Director::step(float seconds)
{
    background::deliverCompletions();
    Node::advanceAllActions(seconds);
    Scheduler::instance().advance(seconds);
    changeScene();
    events::dispatch(events::kAfterDraw);
    releaseFrameObjects();
    ++m_stats.framesStepped;
}

double Director::timeUntilChange() const
{
    // The same comparison that `changeScene` makes, so a waiting change asks for a step at once.
    const bool changesScene = !m_ended.empty() || (m_stack.empty() ? nullptr : m_stack.back().get()) != m_running.get();
    if (changesScene || !background::isIdle())
        return 0;
    return std::min(Node::timeUntilActionsChange(), Scheduler::instance().timeUntilDue());
}

const DrawList& Director::buildDrawList()
{
    const Size pixels = Screen::current() ? Screen::current()->getPixelSize() : m_frameSize;
    m_list->begin(m_visibleSize, fitInside(m_visibleSize, pixels).width / m_visibleSize.width);
    if (m_running)
        m_running->visit(*m_list, {}, withAlpha(kWhite));
    m_list->end();
    m_stats.drawCalls = m_list->getBatches().size();
    m_stats.quads = m_list->getVertices().size() / 4;
    return *m_list;
}

bool Director::present()
{
    Screen* const screen = Screen::acquire(m_frameSize);
    if (!screen || buildDrawList().looksLike(*m_shownList))
        return false;
    screen->show(*m_list);
    // The list just shown becomes the one to compare with, and the older one is refilled next
    // time.
    std::swap(m_list, m_shownList);
    ++m_stats.framesRasterised;
    return true;
}

void Director::invalidate()
{
    m_shownList->begin({}, 0);
}

Image Director::captureScreen()
{
    Screen* const screen = Screen::acquire(m_frameSize);
    if (!screen)
        return {};
    ++m_stats.framesRasterised;
    // Without a swap of the lists, so a capture does not alter what `present` compares with.
    return screen->capture(buildDrawList());
}

void Director::reset()
{
    // A scene's cleanup may ask for another scene.
    while (!m_stack.empty() || m_running) {
        // In reverse, so that the top scene is cleaned up first. With the stack empty,
        // `changeScene` also ends the running scene.
        m_ended.insert(m_ended.end(), m_stack.rbegin(), m_stack.rend());
        m_stack.clear();
        changeScene();
    }
    m_list->begin({}, 0);
    invalidate();
    releaseFrameObjects();
    m_frameInterval = kDefaultFrameInterval;
    m_paused = m_quitRequested = false;
    m_stats = {};
}

} // namespace engine
