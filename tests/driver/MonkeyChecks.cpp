/*
 * Checks that the game and the local server still agree after random play, and finds the way back
 * to the lobby. The table check plays out the running hand and compares the stacks, the return
 * closes popups and leaves scenes until the lobby is calm, and the balance check compares chips
 * and diamonds. Each waits for a state with a time limit and fails if it does not come. The
 * balances can agree only once the player is at no table, so the return to the lobby belongs
 * before that check.
 */
#include "tests/driver/Monkey.h"

#include "app/ZelcoMain.h"
#include "engine/scene/Node.h"
#include "server/Control.h"
#include "server/LocalServer.h"
#include "table/scene/RoomConfig.h"
#include "tests/driver/NodeQuery.h"
#include "tests/driver/Steps.h"

#include <algorithm>

namespace driver {
namespace {

// With the wait before each look, 80 attempts take at least 56 seconds.
constexpr int kAttempts = 80;
constexpr double kAttemptSeconds = 0.7;
/// Longer than the watchdog takes to give up on one connection and make the next.
constexpr double kReconnectSeconds = 20;
/// A player who has left a table without a word keeps his place and his chips there for a while.
constexpr double kSettlingSeconds = 180;

/// The buttons that lead towards the lobby, the better first.
constexpr std::string_view kWaysOut[] = {
    "CSubDialog/SureBtn",    "CRoomMenu/BtnLeaveRoom",      "CVisitorLogin/SureBtn",
    "CGameRoom/BackHallBtn", "CLoginScene/VisitorLoginBtn",
};

CZelcoMain& controller()
{
    return *CZelcoMain::instance();
}

bool isLoggedIn()
{
    return controller().GetHallLoginStatus() == HallStatus::LoggedIn && !controller().m_kickedOut;
}

void run(Stage& stage, std::string_view step)
{
    runLine(stage, {.words = splitWords(step)});
}

const Target* findWayOut(const Survey& survey)
{
    // The order of the list decides, not the order on the screen. The result points into the
    // survey.
    for (const std::string_view key : kWaysOut) {
        if (const auto way = std::ranges::find(survey.targets, key, &Target::key); way != survey.targets.end())
            return &*way;
    }
    const auto cross = std::ranges::find_if(survey.targets, [](const Target& target) {
        return target.name.find("Close") != std::string::npos || target.name.find("Back") != std::string::npos;
    });
    // A guess by name is good enough only for closing a popup, so it is not used on an open scene.
    return survey.isCovered && cross != survey.targets.end() ? &*cross : nullptr;
}

} // namespace

void Monkey::expectTableInStep()
{
    server::Control& control = m_stage.server().control();
    const auto isAtTable = [&] { return controller().GetRoomScene() && control.isAtTable(); };
    // After a cut link the two sides may differ for a while. Either the game leaves the room or
    // the server seats the player again; if neither happens in time, the table is dead.
    if (!m_stage.waitUntil([&] { return !controller().GetRoomScene() || control.isAtTable(); }, kReconnectSeconds))
        fail("the table on the screen is dead: the server has the player at none");
    if (!isAtTable())
        return;

    // Stays 0 for the whole check, and is reset only after the stacks have been compared.
    control.rigging().handsLeft = 0;
    m_stage.wait(3);
    const bool ended = m_stage.waitUntil(
        [&] {
            // The condition also acts: whenever it is the player's turn it folds, since the hand
            // could otherwise wait for him. A popup over the table would catch the tap.
            if (isAtTable() && !surveyScreen().isCovered && findNode("Actions/BtnFold"))
                m_stage.tap(findNode("Actions/BtnFold")->getWorldBounds().center());
            return !isAtTable() || !control.isHandRunning();
        },
        kSettlingSeconds * 2);
    if (!ended)
        fail("the hand does not end");
    m_stage.wait(3);
    if (isAtTable()) {
        note("table check");
        run(m_stage, "server expect-stacks");
    }
    control.rigging().handsLeft.reset();
}

void Monkey::returnToLobby()
{
    note("way home");
    // Otherwise a left-over frantic spell could add double taps on the way.
    m_franticGestures = m_pokerGestures = 0;
    // One quiet look is not enough, as a popup may still be on its way; each one that appears
    // starts the count again.
    for (int attempt = 0, calmLooks = 0; calmLooks < 2; ++attempt) {
        m_stage.wait(kAttemptSeconds);
        const Survey survey = look();
        if (attempt == kAttempts)
            fail("stuck in {}", survey.front);
        if (survey.isCovered || !controller().GetSumHallScene()) {
            calmLooks = 0;
            stepTowardsLobby(survey, attempt);
        } else if (controller().m_kickedOut) {
            pressBack();
        } else if (m_stage.waitUntil(isLoggedIn, kReconnectSeconds)) {
            ++calmLooks;
        } else {
            fail("the lobby does not log in again");
        }
    }
    // A lobby that looks right may still be deaf.
    m_stage.tap(m_stage.reach("BtnHall").getWorldBounds().center());
    // This screen appears only if the tap was handled, which proves that the lobby reacts.
    m_stage.reach("ChipsTexas");
    pressBack();
    m_stage.wait(kAttemptSeconds);
}

void Monkey::stepTowardsLobby(const Survey& survey, int attempt)
{
    constexpr engine::Vec2 kBesidePopups[] = {{4, 300}, {640, 716}, {1276, 400}};
    const Target* const way = findWayOut(survey);
    // Attempts 3, 7, 11 and so on pass over the known way, so a button that does not help cannot
    // hold the monkey forever. Under a popup they tap a random target instead.
    if (way && attempt % 4 != 3) {
        tap(*way);
    } else if (!survey.isCovered || survey.front == "CRoomChangeTable") {
        // The back key changes the scene under any popup, and so would hide one that cannot be closed.
        if (!controller().GetLoginScene())
            pressBack();
    } else if (attempt % 4 != 3 || survey.targets.empty()) {
        // Points close to the screen's edges, where a touch is likely to miss the popup itself.
        const engine::Vec2 point = m_dice.pick(kBesidePopups);
        touch(point, point);
    } else {
        tap(m_dice.pick(survey.targets));
    }
}

void Monkey::expectBalancesInStep()
{
    note("balance check");
    const server::Control& control = m_stage.server().control();
    const auto agree = [&] {
        return !control.isAtTable() && g_RoomConfig.ownChips() == control.player().chips &&
               g_RoomConfig.ownDiamonds() == control.player().diamonds;
    };
    if (!m_stage.waitUntil(agree, kSettlingSeconds)) {
        fail("the game has {} chips and {} diamonds, and the server {} and {}{}", g_RoomConfig.ownChips(),
             g_RoomConfig.ownDiamonds(), control.player().chips, control.player().diamonds,
             control.isAtTable() ? ", with the player still at a table" : "");
    }
    run(m_stage, "server expect-shown chips Chips");
    // Not every lobby shows the diamonds, so their label is checked only if it is there.
    if (findNode("Diamonds"))
        run(m_stage, "server expect-shown diamonds Diamonds");
}

} // namespace driver
