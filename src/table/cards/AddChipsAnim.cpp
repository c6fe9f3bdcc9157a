/*
 * Plays a bet by moving the stack's old chips to a temporary holder, rebuilding the stack at the
 * start point with hidden chips, and launching these one per timer tick. After the last one,
 * stop() schedules the end of the animation and calls release(), which puts the stack at its
 * destination and notifies the delegate.
 */
#include "table/cards/AddChipsAnim.h"

#include "app/AudioMusic.h"
#include "engine/actions/Actions.h"
#include "table/seats/Counter.h"

namespace {

constexpr float kDefaultFlight = 0.2f;
constexpr float kChipInterval = 0.08f;
/// The landed bet is left to be read for this long before the queue moves on.
constexpr float kRest = 0.48f;

constexpr std::string_view kChipTimer = "AddChipInTimer";
constexpr std::string_view kStopTimer = "StopChipInTimer";
constexpr std::string_view kNextTimer = "DoNextTimer";

} // namespace

CAddChipsAnim::CAddChipsAnim(CCounter* stack, engine::Vec2 from, engine::Vec2 to, float duration, int amount)
    : m_stack(stack), m_from(from), m_to(to), m_duration(duration > 0 ? duration : kDefaultFlight), m_amount(amount)
{}

CAddChipsAnim::~CAddChipsAnim() = default;

void CAddChipsAnim::play()
{
    if (!m_stack)
        return finish();

    // Must come before load(), which moves the stack whose position the holder copies.
    detachChip();
    load();
    startTimer(kChipTimer, kChipInterval, [this] { onTimer(); });
    playSound(Sound::AddChips);
}

void CAddChipsAnim::detachChip()
{
    m_holder = engine::Node::create();
    m_holder->setPosition(m_stack->getPosition());
    m_holder->setScale(m_stack->getScale());
    m_holder->setVisible(m_stack->isVisible());
    if (engine::Node* const parent = m_stack->getParent())
        parent->addChild(m_holder, m_stack->getZOrder() - 1);

    for (engine::Node* const chip : m_stack->getChipsMap())
        m_holder->addChild(chip);
    m_stack->clearCurChip();
}

void CAddChipsAnim::load()
{
    m_stack->setVisible(true);
    m_stack->setPosition(m_from);
    m_stack->setAmount(m_amount);
    for (engine::Node* const chip : m_stack->getChipsMap()) {
        chip->setVisible(false);
        m_newChips.emplace_back(chip);
    }
}

void CAddChipsAnim::onTimer()
{
    // With three chips, the fourth tick finds none left and stop() follows 0.08 seconds later.
    if (m_nextChip == m_newChips.size()) {
        stopTimer(kChipTimer);
        after(kStopTimer, kChipInterval, [this] { stop(); });
        return;
    }
    engine::Node* const chip = m_newChips[m_nextChip++];
    chip->setVisible(true);
    // Chips move in the stack's scaled coordinates: to cross 100 units at scale 0.5, a chip has to
    // move 200.
    chip->runAction(engine::act::moveBy(m_duration, (m_to - m_from) / m_stack->getScale()));
}

void CAddChipsAnim::stop()
{
    after(kNextTimer, kRest, [this] { finish(); });
    release();
}

void CAddChipsAnim::release()
{
    if (!m_holder)
        return;

    // Only these two are stopped, because stop() has just started the rest timer, which must
    // survive.
    stopTimer(kChipTimer);
    stopTimer(kStopTimer);
    // Clearing the holder first makes a repeated release() return early, so the delegate runs
    // once.
    std::exchange(m_holder, nullptr)->removeFromParent();
    for (engine::Node* const chip : std::exchange(m_newChips, {}))
        chip->setVisible(true);
    m_stack->setPosition(m_to);
    m_stack->recoverPos();
    if (const auto onEnd = m_onEnd)
        onEnd();
}
