/*
 * Pays a pot in timed stages: copies of its chips are stacked on the pot, the winners' cards are
 * shown, and chips then leave for all winners in step while their halos light up. A separate timer
 * ends the payout at a fixed time after the first launch. The normal end and an early release()
 * share one path, guarded by a flag, which stops the timers, reports the end and removes the
 * copies.
 */
#include "table/cards/AssignChipPoolsAnim.h"

#include "app/AudioMusic.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "table/seats/Counter.h"
#include "table/seats/Player.h"
#include "ui/layout/FrameTables.h"

#include <fmt/format.h>

namespace act = engine::act;

namespace {

// The waits before the winners are revealed, and from then until the chips leave.
constexpr float kRevealDelay = 0.38f;
constexpr float kRiverRevealDelay = 0.98f;
constexpr float kPauseWithCards = 1.68f;
constexpr float kPauseWithoutCards = 0.68f;

constexpr float kChipInterval = 0.09f;
constexpr float kFlight = 0.5f;
// Counted from a chip's start: the first is fully faded at 0.7 + 0.25 = 0.95 seconds, just before
// the payout ends at 1.0.
constexpr float kFadeDelay = 0.7f;
constexpr float kFade = 0.25f;
/// From the first chip's start to the end of the payout.
constexpr float kFinishDelay = 1.0f;

constexpr int kChipsZOrder = 202;

// One name serves the reveal delay, the reading pause and the chip ticks, as these stages follow
// one another.
constexpr std::string_view kTimer = "AssignChipInTimer";
constexpr std::string_view kFinishTimer = "FinishAssignTimer";

/// Lights both halos of a winner for as long as the chips fly to him.
void showHalos(CPlayer& winner)
{
    constexpr int kFrames = 15;

    engine::Animation sparks{.frames = {}, .secondsPerFrame = kFinishDelay / kFrames};
    for (int frame = 1; frame <= kFrames; ++frame)
        sparks.frames.push_back(tableFrame(g_assign_pin, fmt::format("assign_{:02}.png", frame)));
    winner.getAssignHaloRes1()->runAction(act::sequence(act::show(), act::animate(std::move(sparks))));

    engine::Sprite* const glow = winner.getAssignHaloRes2();
    glow->setOpacity(0);
    // Half a second in and half a second out, so the glow ends together with the payout.
    glow->runAction(act::sequence(act::show(), act::fadeIn(kFlight), act::fadeOut(kFinishDelay - kFlight)));
}

} // namespace

CAssignChipPoolsAnim::CAssignChipPoolsAnim(Payout payout) : m_payout(std::move(payout)) {}

// Clears what is on screen without calling onEnd, which belongs to release().
CAssignChipPoolsAnim::~CAssignChipPoolsAnim()
{
    hidePot();
    unLoad();
}

void CAssignChipPoolsAnim::play()
{
    if (!m_payout.stack)
        return finish();

    // Set before the early exit, because release() does nothing while it is false; an empty pot
    // thus still reports its end.
    m_playing = true;
    if (m_payout.amount <= 0 || m_payout.winners.empty())
        return FinishAssign();

    load();
    after(kTimer, m_payout.afterRiver ? kRiverRevealDelay : kRevealDelay, [this] { revealWinners(); });
}

void CAssignChipPoolsAnim::load()
{
    const engine::Vec2 pot = m_payout.stack->getPosition();
    for (CPlayer* const winner : m_payout.winners) {
        CCounter* const stack = CCounter::create(m_payout.amount, CCounter::kDefaultLimit, false);
        stack->setPosition(pot);
        // The pot's stack must have a parent by now, as the copies are added beside it.
        m_payout.stack->getParent()->addChild(stack, kChipsZOrder);
        // With the head at (300, 400) and the pot at (100, 150), the offset is (200, 250).
        m_flights.push_back({winner, stack, stack->getChipsMap(), winner->GetHeaderPos() - pot});
    }
}

void CAssignChipPoolsAnim::unLoad()
{
    // The list is emptied first, so a later call, such as the destructor's, finds nothing to
    // remove.
    for (const Flight& flight : std::exchange(m_flights, {})) {
        flight.stack->removeFromParent();
        flight.winner->getAssignHaloRes1()->stopAllActions();
        flight.winner->getAssignHaloRes2()->stopAllActions();
        flight.winner->hiddenAssignHalo();
    }
}

void CAssignChipPoolsAnim::revealWinners()
{
    m_payout.stack->setVisible(false);
    // Without this callback the cards count as shown, which after the river means the longer
    // pause.
    const bool hasCards = !m_payout.showWinningCards || m_payout.showWinningCards(m_payout.records);
    if (m_payout.afterRiver)
        after(kTimer, hasCards ? kPauseWithCards : kPauseWithoutCards, [this] { startAssign(); });
    else
        startAssign();
}

void CAssignChipPoolsAnim::startAssign()
{
    startTimer(kTimer, kChipInterval, [this] { launchChips(); });
    after(kFinishTimer, kFinishDelay, [this] { FinishAssign(); });
    // The first chips leave now instead of one interval later. The timer is already running, so
    // this call can stop it if there are no chips.
    launchChips();
    for (const Flight& flight : m_flights)
        showHalos(*flight.winner);
    if (m_payout.onStart)
        m_payout.onStart(m_payout.potNumber, m_payout.amount, m_payout.records);
}

void CAssignChipPoolsAnim::launchChips()
{
    playSound(Sound::MoveChips);
    // Every winner's stack shows the whole pot, so all run out together.
    if (m_flights.front().chips.empty()) {
        stopTimer(kTimer);
        hidePot();
        return;
    }
    for (Flight& flight : m_flights) {
        // The raw pointers are valid as long as the flight holds its stack.
        engine::Node* const chip = flight.chips.back();
        flight.chips.pop_back();
        chip->setOpacity(engine::kOpaque);
        // Subtracting the chip's height in the stack brings all to one point: with offset (200,
        // 250), a chip at height 12 moves by (200, 238).
        chip->runAction(act::together(act::moveBy(kFlight, flight.offset - engine::Vec2{0, chip->getPosition().y}),
                                      act::sequence(act::delay(kFadeDelay), act::fadeOut(kFade))));
    }
}

void CAssignChipPoolsAnim::hidePot()
{
    for (engine::Node* const part : {m_payout.label.get(), m_payout.plate.get()}) {
        if (part)
            part->setVisible(false);
    }
}

void CAssignChipPoolsAnim::FinishAssign()
{
    release();
    finish();
}

void CAssignChipPoolsAnim::release()
{
    // Lets onEnd run once per play, even if it calls release() again.
    if (!std::exchange(m_playing, false))
        return;

    // No tick may follow unLoad(), since launchChips() reads the first flight without checking
    // that there is one.
    stopTimers();
    if (m_payout.onEnd)
        m_payout.onEnd(m_payout.potNumber, m_payout.amount, m_payout.records);
    unLoad();
}
