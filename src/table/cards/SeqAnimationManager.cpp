/*
 * Plays table animations one at a time, in the order they were added. The queue owns each one; an
 * animation ends its turn through `finish`, which comes back to `next`, where it is deleted and
 * the following one starts. While the queue sleeps, additions pile up and a running animation
 * still ends, but nothing new begins until `awaken`.
 */
#include "table/cards/SeqAnimationManager.h"

#include "table/cards/AddChipsAnim.h"
#include "table/cards/ChipsToPoolAnim.h"
#include "table/cards/FoldAnim.h"
#include "table/cards/TurnOverPublicCardAnim.h"

CSeqAnimationManager* g_pAnimationMgr = nullptr;

void CSeqAnimationManager::addAnim(std::unique_ptr<CQueueAnimBase> anim)
{
    // Must be set before `next`, because an animation with nothing to show finishes inside `play`.
    anim->setAnimationMgr(this);
    m_waiting.push_back(std::move(anim));
    if (!m_current)
        next();
}

void CSeqAnimationManager::addAnim(CCounter* stack, engine::Vec2 from, engine::Vec2 to, float duration, int amount,
                                   Callback onEnd)
{
    auto anim = std::make_unique<CAddChipsAnim>(stack, from, to, duration, amount);
    anim->setDelegate(std::move(onEnd));
    addAnim(std::move(anim));
}

void CSeqAnimationManager::addAnim(TablePhase street, CGameRoom* room)
{
    addAnim(std::make_unique<CTurnOverPublicCardAnim>(street, room));
}

void CSeqAnimationManager::addAnim(CFoldAnim* fold)
{
    addAnim(std::make_unique<CFoldAnimSeq>(fold));
}

void CSeqAnimationManager::addAnim(engine::Vec2 pot, const std::vector<engine::Node*>& bets, Callback onStart,
                                   Callback onEnd)
{
    auto anim = std::make_unique<CChipsToPoolAnim>(pot, bets, std::move(onEnd));
    anim->setStartFunc(std::move(onStart));
    addAnim(std::move(anim));
}

void CSeqAnimationManager::addAnim(CAssignChipPoolsAnim::Payout payout)
{
    // An empty payout takes no turn at all.
    if (!payout.records.empty())
        addAnim(std::make_unique<CAssignChipPoolsAnim>(std::move(payout)));
}

void CSeqAnimationManager::next()
{
    if (m_current)
        m_current->print_tag();
    m_current.reset();
    if (m_asleep || m_waiting.empty())
        return;

    m_current = std::move(m_waiting.front());
    m_waiting.pop_front();
    // Has to stay last: `play` may finish at once and re-enter this method, which replaces
    // `m_current`.
    m_current->play();
}

void CSeqAnimationManager::awaken()
{
    m_asleep = false;
    // An animation still playing will call `next` itself when it ends.
    if (!m_current)
        next();
}

void CSeqAnimationManager::clear()
{
    // Waiting animations are dropped unplayed; only the current one gets `release`.
    m_waiting.clear();
    // The queue is empty and idle before the end callback runs, which may queue something new.
    if (const std::unique_ptr<CQueueAnimBase> playing = std::move(m_current))
        playing->release();
}
