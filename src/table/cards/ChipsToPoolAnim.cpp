#include "table/cards/ChipsToPoolAnim.h"

#include "app/AudioMusic.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

constexpr float kPause = 0.2f;
constexpr float kSlide = 0.4f;

} // namespace

void CChipsToPoolAnim::play()
{
    if (m_bets.empty())
        return finish();

    for (engine::Node* const bet : m_bets) {
        bet->setVisible(true);
        bet->runAction(act::sequence(act::delay(kPause), act::moveTo(kSlide, m_pot)));
    }
    if (m_onStart)
        m_onStart();
    playSound(Sound::MoveChips);
    after("AddChipsToPoolTimer", kPause + kSlide, [this] { onTimer(); });
}

void CChipsToPoolAnim::release()
{
    // A slide that ran on would drag the stack away from wherever the table puts it next.
    for (engine::Node* const bet : std::exchange(m_bets, {}))
        bet->stopAllActions();
}

void CChipsToPoolAnim::onTimer()
{
    release();
    if (m_onEnd)
        m_onEnd();
    finish();
}
