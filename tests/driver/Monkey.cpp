/*
 * Plays the game by weighted chance. Each gesture first surveys the screen, then types, plays
 * poker, goes back, scrolls, touches some point or taps a chosen target, and then pauses. Surveys
 * and taps together build a map of which target leads to which screen, and the choice of the next
 * target draws on it. The link between them is the last tapped key: a tap sets it, the next survey
 * reads it, and a touch elsewhere or the back key clears it. All chance comes from one seeded
 * dice, so the order of the draws is part of a run.
 */
#include "tests/driver/Monkey.h"

#include "app/ZelcoMain.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "server/Control.h"
#include "server/LocalServer.h"
#include "table/scene/GameRoom.h"
#include "table/seats/Player.h"
#include "tests/driver/NodeQuery.h"
#include "tests/driver/Stage.h"
#include "tests/fuzz/Mutations.h"

#include <fmt/format.h>

#include <algorithm>

namespace driver {
namespace {

using engine::Vec2;
namespace input = engine::input;

/// How many screens ahead the monkey thinks of what it has not tried.
constexpr int kForesight = 3;
constexpr int kLongestField = 64;
constexpr Vec2 kBesideMenu{900, 716};

bool wouldQuit(Vec2 point)
{
    // The button is looked for only while the login scene exists; in other scenes the same button
    // may be tapped.
    const engine::Node* quit = CZelcoMain::instance()->GetLoginScene() ? findNode("SubDialog/CancleBtn") : nullptr;
    return quit && quit->containsWorldPoint(point);
}

/// What a form would accept in a field of that name.
std::string fittingText(Stage& stage, const std::string& field)
{
    const auto isFor = [&](const char* word) { return field.find(word) != std::string::npos; };
    // The text searched is the whole key of the last tapped target, with its screen, and the first
    // match wins: a key with both `Phone` and `Pass` gets the password.
    if (isFor("Pass"))
        return "secret12";
    if (isFor("Code") && stage.isServerRunning())
        return stage.server().control().lastSmsCode();
    return isFor("Phone") || isFor("Account") ? "13800138000" : "Kim";
}

/// Sitting down, buying in and betting.
bool isPokerMove(const CGameRoom& room, const Target& target)
{
    if (target.screen == "CChipinSlider" || target.key() == "CRoomBuyInPop/SureBtn")
        return true;
    // Once the player is seated, only what is found below the action bar counts.
    if (room.GetMyPlayer())
        return findNode("Actions/" + target.name);
    // Before that, only a seat button on a place that is still empty counts.
    for (int seat = 1; seat <= kPlaceCount; ++seat) {
        const CPlayer* const player = room.GetPlayerLogic(seat);
        if (player && player->GetTexasStatus() == SeatStatus::Empty && player->findDescendant(target.name))
            return target.name.starts_with("Seat");
    }
    return false;
}

} // namespace

void Monkey::gesture()
{
    const Survey survey = look();
    // One roll is split into bands: 2% back, 2% wheel, 7% stray tap, 6% drag, and the rest a tap
    // on a target. It applies only if neither typing nor poker took the gesture.
    const double roll = m_dice.fraction();
    if (input::getFocus() && m_dice.chance(0.85)) {
        type();
    } else if (playPoker(survey)) {
        // Poker has waited already, so it skips the pause and uses up none of the frantic
        // gestures.
        return;
    } else if (roll < 0.02) {
        pressBack();
    } else if (roll < 0.04) {
        note("wheel");
        input::wheel(anyPoint(), Vec2(0, m_dice.between(-9, 9)));
    } else if (roll < 0.11 || survey.targets.empty()) {
        // A screen without targets ends here at the latest, because the two branches below need at
        // least one.
        const Vec2 point = anyPoint();
        touch(point, point);
    } else if (roll < 0.17) {
        const Vec2 from = m_dice.pick(survey.targets).bounds.center();
        touch(from, anyPoint());
    } else {
        tap(chooseTarget(survey));
    }
    pause();
}

Survey Monkey::look()
{
    // Drawing is where labels are laid out and textures are used.
    engine::Director::instance().buildDrawList();
    Survey survey = surveyScreen();
    m_visited.insert(survey.screens.begin(), survey.screens.end());
    for (const Target& target : survey.targets)
        m_targets[survey.front].insert(target.key());
    // A key that the front screen does not have must have been tapped on another one, so that tap
    // led here. The targets have to be stored first, or a button of a new screen would seem to
    // lead to its own screen.
    if (!m_lastTapped.empty() && !m_targets[survey.front].contains(m_lastTapped))
        m_leadsTo[m_lastTapped] = survey.front;
    return survey;
}

// An untried target is worth 1, and one tapped n times 0.1 / n, or 0.3 of the best thing on the
// screen it leads to if that is more. After 4 taps that is 0.025, but 0.3 if something untried
// lies one screen on, 0.09 for two screens and 0.027 for three. The depth also ends the recursion
// where screens lead to each other.
double Monkey::curiosity(const std::string& target, int depth) const
{
    const auto taps = m_taps.find(target);
    if (taps == m_taps.end())
        return 1;
    double beyond = 0;
    if (const auto screen = m_leadsTo.find(target); screen != m_leadsTo.end() && depth > 0) {
        // The screen is sure to have an entry, since `look` makes one before it stores the link.
        for (const std::string& next : m_targets.at(screen->second))
            beyond = std::max(beyond, curiosity(next, depth - 1));
    }
    return std::max(0.1 / taps->second, 0.3 * beyond);
}

// Needs at least one target. The result points into the survey, which must outlive it.
const Target& Monkey::chooseTarget(const Survey& survey)
{
    // The rows of a list have one name, and count as one.
    std::map<std::string, std::vector<const Target*>> namesakes;
    for (const Target& target : survey.targets)
        namesakes[target.key()].push_back(&target);

    const Target* chosen = nullptr;
    double total = 0;
    for (const auto& [key, targets] : namesakes) {
        const double weight = curiosity(key, kForesight);
        total += weight;
        // Picks by weight in a single pass. The first key has a chance of 1; with weights 1 and
        // 0.1, the second replaces it with 0.1 / 1.1, about 9%.
        if (m_dice.chance(weight / total))
            chosen = m_dice.pick(targets);
    }
    return *chosen;
}

Vec2 Monkey::anyPoint()
{
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed, and one seed should give one point.
    const double x = m_dice.fraction() * screen.width;
    return Vec2(x, m_dice.fraction() * screen.height);
}

void Monkey::tap(const Target& target)
{
    if (wouldQuit(target.bounds.center()))
        return;
    note("tap", target.key());
    ++m_taps[m_lastTapped = target.key()];
    m_stage.tap(target.bounds.center());
    // Asked again, because the first tap may have brought up the quit button at this very point.
    if (m_franticGestures > 0 && m_dice.chance(0.3) && !wouldQuit(target.bounds.center())) {
        note("double tap");
        m_stage.tap(target.bounds.center());
    }
}

void Monkey::touch(Vec2 from, Vec2 to)
{
    if (wouldQuit(from))
        return;
    // The next screen must not be credited to a button that was tapped before this.
    m_lastTapped.clear();
    note(from == to ? "stray tap" : "drag", fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    if (from == to)
        m_stage.tap(from);
    else
        m_stage.drag(from, to);
}

void Monkey::pressBack()
{
    note("back");
    m_lastTapped.clear();
    input::pressBack();
    m_stage.frame();
}

void Monkey::type()
{
    using enum engine::EditKey;
    if (m_dice.chance(0.6)) {
        const std::string text = fittingText(m_stage, m_lastTapped);
        note("text", text);
        // Backspace deletes to the left, so the cursor has to be at the end for the old text to
        // go.
        input::pressEditKey(End);
        for (int i = 0; i < kLongestField; ++i)
            input::pressEditKey(Backspace);
        input::typeText(text);
    } else {
        const std::string text = fuzz::oddText(m_dice);
        // Only the note is cut short; the game gets the whole text.
        note("odd text", text.substr(0, kLongestField));
        (m_dice.chance(0.2) ? input::composeText : input::typeText)(text);
        for (int keys = m_dice.between(0, 4); keys > 0; --keys)
            input::pressEditKey(m_dice.pick(std::array{Backspace, Delete, Left, Right, Home, End}));
    }
    if (m_dice.chance(0.7))
        input::pressEditKey(Enter);
}

bool Monkey::playPoker(const Survey& survey)
{
    const CGameRoom* const room = CZelcoMain::instance()->GetRoomScene();
    if (!room)
        return false;
    // One gesture in ten at a table starts a spell of 15 to 50 in which nothing but poker is
    // played.
    if (m_pokerGestures == 0 && m_dice.chance(0.1))
        m_pokerGestures = m_dice.between(15, 50);
    if (m_pokerGestures == 0)
        return false;
    --m_pokerGestures;

    std::vector<Target> moves = survey.targets;
    std::erase_if(moves, [&](const Target& target) { return !isPokerMove(*room, target); });
    if (!moves.empty()) {
        note(room->GetMyPlayer() ? "poker move" : "sitting down");
        tap(m_dice.pick(moves));
    } else if (survey.front == "CRoomMenu") {
        // With no move to make, whatever covers the table is cleared away: the menu by a touch
        // beside it, other popups by a step towards the lobby. If nothing covers it, the monkey
        // just waits for its turn.
        touch(kBesideMenu, kBesideMenu);
    } else if (survey.isCovered && survey.front != "CRoomChangeTable") {
        stepTowardsLobby(survey, 0);
    }
    m_stage.wait(0.7);
    return true;
}

void Monkey::pause()
{
    // In a frantic spell 0 to 3 frames pass between gestures; otherwise 0.25 to 0.55 seconds do.
    if (m_franticGestures > 0) {
        --m_franticGestures;
        for (int frames = m_dice.between(0, 3); frames > 0; --frames)
            m_stage.frame();
        return;
    }
    if (m_dice.chance(0.04))
        m_franticGestures = m_dice.between(3, 12);
    m_stage.wait(0.25 + 0.3 * m_dice.fraction());
}

void Monkey::note(const std::string& kind, const std::string& detail)
{
    static const bool isTraced = std::getenv("VELMORA_TRACE");
    // Counted with or without the trace, because the report needs it.
    ++m_deeds[kind];
    if (isTraced)
        fmt::print(stderr, "{:9.2f} {} {}\n", std::chrono::duration<double>(support::Clock::ticks()).count(), kind,
                   detail);
}

std::string Monkey::report() const
{
    std::vector<std::string> deeds;
    for (const auto& [kind, count] : m_deeds)
        deeds.push_back(fmt::format("{} {}", kind, count));
    return fmt::format("visited {} screens: {}\ntapped {} different things\ndid: {}\n", m_visited.size(),
                       fmt::join(m_visited, " "), m_taps.size(), fmt::join(deeds, ", "));
}

} // namespace driver
