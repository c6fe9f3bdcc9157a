/*
 * Drives the real game frame by frame on a clock that moves just when a test steps it.
 * startGame(), reachHall() and enterLobby() build on one another: each waits for the client's
 * request, sends the scripted answer and runs frames until the controller shows the effect. All
 * waiting goes through step(), so time limits are counted in frames and do not depend on the speed
 * of the machine.
 */
#include "tests/app/GameFixture.h"

#include "engine/app/MainLoop.h"
#include "engine/core/Background.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFramesPerSecond = 30;
/// Rounded up, so that thirty frames are a whole second.
constexpr std::chrono::microseconds kFrameTime{33'334};

// Rounds to the nearest frame, so 0.5 s is 15 frames and 10.5 s is 315.
int framesOf(float seconds)
{
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// A node's own text comes before those of its children, which follow in child order.
void collectTexts(const engine::Node& node, std::vector<std::string>& texts)
{
    if (std::string text = node.getShownText(); !text.empty())
        texts.push_back(std::move(text));
    for (const engine::Node* child : node.getChildren())
        collectTexts(*child, texts);
}

} // namespace

// The options need the server's port, so m_server has to stay declared before m_options.
GameFixture::GameFixture()
    : m_options{.server = {{"127.0.0.1", m_server.port()}},
                .profile = profile(),
                .country = "US",
                .language = "en",
                .headless = true}
{
    // This must be set before SDL opens its audio, so that the game runs on a machine without a
    // sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

GameFixture::~GameFixture() = default;

std::string GameFixture::startGame()
{
    std::string error;
    m_game = DesktopGame::start(m_options, error);
    if (!m_game)
        throw std::runtime_error(error);
    return error;
}

void GameFixture::reachHall()
{
    if (!m_game)
        startGame();
    expectRequest(Command::HallAddress);
    m_server.send(Command::HallAddress, {0, "127.0.0.1", int{m_server.port()}});
    expectRequest(Command::FeatureSwitches);
    m_server.send(Command::FeatureSwitches, {"1#1#1#1#1#1#1#1"});
    step();
    // A failed ASSERT leaves just this function, and the calling test goes on.
    ASSERT_TRUE(stepUntil([] { return controller().m_kaiGuanReceived && controller().isLoaded(); }));
}

void GameFixture::acceptLogin(Command login, int userId)
{
    expectRequest(login);
    m_server.send(Command::LoginResult, {0, ""});
    m_server.send(Command::AccountData, {1, userId, 0, "Tester", "token", 0, "", kChips, kDiamonds});
    ASSERT_TRUE(stepUntil([] { return controller().GetHallLoginStatus() == HallStatus::LoggedIn; }));
}

void GameFixture::enterLobby()
{
    reachHall();
    controller().LoginGameByType(LoginType::Visitor);
    acceptLogin();
    controller().LoadSumHallScene();
    ASSERT_TRUE(stepUntil([] { return controller().GetSceneType() == SceneType::SumHall; }));
    step();
}

void GameFixture::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Work handed to other threads is finished before the frame starts, so its result arrives
        // in the same frame on every run.
        engine::background::waitUntilIdle();
        clock().advance(kFrameTime);
        m_game->loop().step();
    }
}

void GameFixture::advance(float seconds)
{
    step(framesOf(seconds));
}

bool GameFixture::stepUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before the first frame and once more after the last. With 5 seconds
    // that is up to 150 frames, and none if it holds already.
    for (int frames = framesOf(seconds); !condition(); --frames) {
        if (frames == 0)
            return false;
        step();
    }
    return true;
}

icBnetPacket GameFixture::expectRequest(Command command, float seconds)
{
    if (!stepUntil([&] { return m_server.count(command) > 0; }, seconds))
        throw std::runtime_error(fmt::format("the client did not send command {}", static_cast<unsigned>(command)));
    return *m_server.take(command);
}

void GameFixture::tap(const engine::Node* node)
{
    ASSERT_TRUE(node);
    // A control that has just come under the finger ignores taps for a moment, and a player reaches it later.
    const engine::Widget* control = nullptr;
    // The node may be a label inside a button, so the nearest widget at or above it is the one to
    // wait for. A node without one is tapped at once.
    for (const engine::Node* each = node; !control && each; each = each->getParent())
        control = dynamic_cast<const engine::Widget*>(each);
    ASSERT_TRUE(stepUntil([control] { return !control || !control->isIgnoringTouches(); }));
    const engine::Vec2 middle = node->toWorld(node->getContentSize().center());
    engine::input::touchBegan(middle);
    engine::input::touchEnded(middle);
    step();
}

void GameFixture::tap(std::string_view name)
{
    SCOPED_TRACE(name);
    tap(findNode(name));
}

engine::Node* GameFixture::findNode(std::string_view name)
{
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? scene->findDescendant(name) : nullptr;
}

std::string GameFixture::textOf(std::string_view name)
{
    std::vector<std::string> texts;
    if (const engine::Node* node = findNode(name))
        collectTexts(*node, texts);
    return fmt::to_string(fmt::join(texts, "\n"));
}
