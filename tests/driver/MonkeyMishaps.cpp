/*
 * Disturbs a running game from outside through the local server's controls, the game's main loop
 * and its network callback. Each call draws one kind of trouble and notes it under its own name. A
 * server that was stopped may stay away until the next call, which then does nothing but start it
 * again.
 */
#include "tests/driver/Monkey.h"

#include "app/ZelcoMain.h"
#include "desktop/DesktopGame.h"
#include "engine/app/MainLoop.h"
#include "server/Control.h"
#include "server/LocalServer.h"
#include "tests/driver/Stage.h"

namespace driver {
namespace {

/// The last is longer than a seat is held.
constexpr double kMinimisedSeconds[] = {0.1, 0.1, 2, 2, 15, 125};
/// Too little for any table, little, plenty, and more than 32 bits hold.
constexpr server::Chips kFortunes[] = {0, 2'500, 100'000, 100'000, 3'000'000, 5'000'000'000};
// Repeated values make a size likelier: 3 comes up twice as often as any other.
constexpr int kTableSizes[] = {2, 3, 3, 4, 5, 6, 9};

} // namespace

void Monkey::mishap()
{
    if (!m_stage.isServerRunning())
        return endMishaps();
    server::Control& control = m_stage.server().control();
    // At a small table the monkey's turn comes sooner.
    control.rigging().tableSize = m_dice.pick(kTableSizes);

    // Of ten equal chances, the hall link has two, the table link three, and the server stop, the
    // minimising and the network change one each. The other two go to the default.
    switch (m_dice.below(10)) {
    case 0:
    case 1:
        note("hall link cut");
        control.dropHallLinks();
        break;
    case 2:
    case 3:
    case 4:
        note("table link cut");
        control.dropTableLinks();
        break;
    case 5:
        note("server stop");
        m_stage.stopServer();
        // Half of the stops are short; after the others the game has to do without a server for a
        // while.
        if (m_dice.chance(0.5))
            endMishaps();
        break;
    case 6: {
        const double seconds = m_dice.pick(kMinimisedSeconds);
        note("minimised", std::to_string(seconds));
        m_stage.game().loop().enterBackground();
        m_stage.wait(seconds);
        m_stage.game().loop().enterForeground();
        break;
    }
    case 7:
        note("network change");
        CZelcoMain::instance()->OnNetworkTypeChange();
        break;
    default:
        // Neither branch may apply, for instance at a table without a seat, and then nothing
        // happens.
        if (control.isAtTable() && control.playerSeat() != 0) {
            note("treasure box ready");
            control.makeTreasureBoxReady();
        } else if (control.isLoggedIn() && !control.isAtTable()) {
            const server::Chips fortune = m_dice.pick(kFortunes);
            note("new fortune", std::to_string(fortune));
            control.setBalance(m_dice.chance(0.5) ? server::Currency::Chips : server::Currency::Diamonds, fortune);
        }
    }
}

// Does nothing while the server runs, so it may be called at any time.
void Monkey::endMishaps()
{
    if (m_stage.isServerRunning())
        return;
    note("server start");
    m_stage.startServer();
}

} // namespace driver
