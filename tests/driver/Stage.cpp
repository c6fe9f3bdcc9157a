/*
 * Runs the game and, unless another server is given, a local server in one loop on a virtual
 * clock. frame is the single place where time moves: it advances the clock, steps the game and
 * then the server. Waiting, tapping and dragging are all built from frames, and reach uses them to
 * let a node settle before it is touched. The game starts with the first step that needs it, so
 * the server can be prepared beforehand.
 */
#include "tests/driver/Stage.h"

#include "desktop/DesktopGame.h"
#include "desktop/DesktopJavaSide.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Background.h"
#include "engine/http/WebAddress.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "net/BnetPacket.h"
#include "server/LocalServer.h"
#include "support/Missing.h"
#include "support/Random.h"
#include "tests/driver/NodeQuery.h"
#include "tests/driver/Script.h"

#include <fmt/format.h>

#include <thread>

namespace driver {
namespace {

using engine::Director;
using support::Clock;

constexpr Clock::Duration kFrame{33'334};
constexpr int kDragFrames = 8;
constexpr std::size_t kMessagesKept = 12;
/// A node that never stops pulsing or bobbing is taken as it is after this many frames.
constexpr int kSettleFrames = 45;

/// A control that has just taken the place of another ignores taps for a moment, and a player reaches it later.
bool ignoresTaps(const engine::Node& node)
{
    // The nearest widget at or above the node decides, and those further up are not asked.
    for (const engine::Node* each = &node; each; each = each->getParent()) {
        if (const auto* widget = dynamic_cast<const engine::Widget*>(each))
            return widget->isIgnoringTouches();
    }
    return false;
}

void scrollTo(engine::Node& node)
{
    // Goes on past the first scroll view, since a list may lie within another that also has to
    // move.
    for (engine::Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (auto* view = dynamic_cast<engine::ScrollView*>(parent))
            view->reveal(&node);
    }
}

} // namespace

Stage::Stage(StageOptions options) : m_options(std::move(options))
{
    GameOptions& game = m_options.game;
    game.headless = true;
    if (game.profile.empty())
        game.profile = m_options.folder / "profile";
    // With a server given there is neither a virtual clock nor a local server, and frame sleeps in
    // real time instead.
    if (game.server)
        return;

    m_clock.emplace(m_options.startTime);
    // A restarted run must not draw the same order numbers again.
    support::Random::seed(m_options.seed + (m_options.startTime - support::VirtualClock::kDefaultStart).count());
    startServer();
    // Must follow startServer, which stores the port the server really has.
    game.server = {"127.0.0.1", m_options.port};
}

Stage::~Stage()
{
    // The opener set in game() holds this stage, so it must not outlive it.
    engine::setUrlOpener({});
}

DesktopGame& Stage::game()
{
    if (m_game)
        return *m_game;
    std::string error;
    m_game = DesktopGame::start(m_options.game, error);
    if (!m_game)
        fail("{}", error);
    m_game->javaSide().setFileChooser([] { return std::string(); });
    engine::setUrlOpener([this](const std::string& address) {
        variables["url"] = address;
        return true;
    });
    return *m_game;
}

server::LocalServer& Stage::server()
{
    if (!m_server)
        fail("the local server is not running");
    return *m_server;
}

void Stage::startServer()
{
    if (!m_clock)
        fail("there is no local server when --server is given");
    // The old server goes first, so that its port is free for the new one.
    stopServer();
    m_server = std::make_unique<server::LocalServer>(
        server::Options{.port = m_options.port, .dataFolder = m_options.folder / "server", .seed = m_options.seed});
    m_options.port = m_server->port();
    m_server->watchMessages([this](const icBnetPacket& packet) {
        // The latest kMessagesKept bodies are kept for each command. They outlast a restart of the
        // server, while the request counts below do not.
        auto& bodies = m_traffic[packet.GetCmdType()];
        bodies.emplace_back(packet.GetContent(), packet.GetContentLen());
        if (bodies.size() > kMessagesKept)
            bodies.pop_front();
    });
    m_requests.clear();
    m_server->watchRequests([this](const icBnetPacket& packet) { ++m_requests[packet.GetCmdType()]; });
}

void Stage::stopServer()
{
    m_server.reset();
}

void Stage::frame()
{
    engine::MainLoop& loop = game().loop();
    if (m_clock) {
        // Loading and downloading take no virtual time, so a run does not depend on how fast the machine is.
        const auto waitStart = std::chrono::steady_clock::now();
        engine::background::waitUntilIdle();
        m_waited = std::chrono::steady_clock::now() - waitStart;
        m_clock->advance(kFrame);
    } else {
        std::this_thread::sleep_for(kFrame);
    }
    // After the game has asked to quit it is no longer stepped, but time and the server go on.
    if (!Director::instance().isQuitRequested())
        loop.step();
    afterGame();
    // Stepped after the game, so what it answers here is read in the next frame at the earliest.
    if (m_server)
        m_server->step(Clock::ticks());
    afterServer();
}

void Stage::wait(double seconds)
{
    waitUntil([] { return false; }, seconds);
}

bool Stage::waitUntil(const std::function<bool()>& condition, double seconds)
{
    game();
    const auto deadline = Clock::ticks() + std::chrono::duration<double>(seconds);
    // The condition comes before the deadline. A time of 0 thus means one check and no frame, and
    // the state after the last frame is still looked at before giving up.
    while (!condition()) {
        if (Clock::ticks() >= deadline)
            return false;
        frame();
    }
    return true;
}

engine::Node& Stage::reach(std::string_view selector)
{
    engine::Node* node = nullptr;
    std::optional<engine::Rect> before;
    int framesSeen = 0;
    const bool reached = waitUntil([&] {
        node = findNode(selector);
        if (!node)
            return false;
        scrollTo(*node);
        const engine::Rect bounds = node->getWorldBounds();
        // exchange stores the new bounds and returns those of the look before, so the first look
        // never counts as rest. Only looks that found the node moved are counted, and after
        // kSettleFrames of them it is accepted as it is.
        const bool atRest = std::exchange(before, bounds) == bounds || ++framesSeen > kSettleFrames;
        return atRest && !ignoresTaps(*node) &&
               engine::Rect({}, Director::instance().getVisibleSize()).contains(bounds.center());
    });
    if (!reached)
        fail("{} is not {}", selector, node ? "on the screen" : "shown");
    return *node;
}

void Stage::tap(engine::Vec2 location)
{
    game();
    engine::input::touchBegan(location);
    // The frame between press and release lets the game see the two apart.
    frame();
    engine::input::touchEnded(location);
    frame();
}

void Stage::drag(engine::Vec2 from, engine::Vec2 to)
{
    game();
    engine::input::touchBegan(from);
    for (int i = 1; i <= kDragFrames; ++i) {
        frame();
        // Equal steps, the last of which lands exactly on the end: a drag of 80 units moves by 10
        // a frame.
        engine::input::touchMoved(from + (to - from) * (static_cast<float>(i) / kDragFrames));
    }
    engine::input::touchEnded(to);
    frame();
}

void Stage::checkNothingIsMissing()
{
    if (const std::vector<std::string> missing = support::takeMissing(); !missing.empty())
        fail("missing: {}", fmt::join(missing, ", "));
}

} // namespace driver
