#include "bench/Play.h"

#include "app/Localized.h"
#include "engine/scene/Director.h"
#include "server/Control.h"
#include "server/LocalServer.h"
#include "tests/driver/NodeQuery.h"
#include "tests/driver/Steps.h"

#include <GLES2/gl2.h>

namespace bench {
namespace {

constexpr double kLongestHandSeconds = 600;

} // namespace

Play::Play() : m_stage({.game = {.country = "US", .language = "en"}, .folder = m_folder.path()})
{
    // That is where a script's screenshots go.
    std::filesystem::current_path(m_folder.path());
}

void Play::run(std::string_view script)
{
    for (const driver::Line& line : driver::loadScript(std::filesystem::path(VELMORA_BENCH_SCRIPTS) / script)) {
        try {
            driver::runLine(m_stage, line);
        } catch (const driver::Failure& failure) {
            driver::fail("{}:{}: {}", line.file.lexically_normal().string(), line.number, failure.what());
        }
    }
}

void Play::playHands(int count)
{
    server::Control& server = m_stage.server().control();
    const auto isMyTurn = [&] { return server.seatToAct() == server.playerSeat(); };
    for (int hand = 0; hand < count; ++hand) {
        if (!m_stage.waitUntil([&] { return server.isHandRunning(); }))
            driver::fail("no hand is dealt");
        while (server.isHandRunning()) {
            if (!m_stage.waitUntil([&] { return isMyTurn() || !server.isHandRunning(); }, kLongestHandSeconds))
                driver::fail("the hand does not end");
            if (server.playerSeat() == 0)
                driver::fail("the player has lost his seat");
            if (isMyTurn())
                takeTurn();
        }
    }
}

void Play::takeTurn()
{
    // The player checks whenever that is free and calls two bets in three, so that he reaches showdowns and wins some
    // of them: then every way that a hand can end comes round again and again, as at a table left open all night.
    const engine::Node* button = &m_stage.reach("Actions/BtnFold");
    const engine::Node* const call = driver::findNode("Actions/BtnFollow");
    if (call && (driver::shownText(*call) == LocalizedIt("str_user_look") || ++m_turns % 3 != 0))
        button = call;
    m_stage.tap(button->getWorldBounds().center());
}

bool drawFrame()
{
    const bool drawn = engine::Director::instance().present();
    glFinish();
    return drawn;
}

} // namespace bench
