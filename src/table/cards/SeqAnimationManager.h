#pragma once

#include "table/cards/AssignChipPoolsAnim.h"

#include <deque>
#include <memory>

class CFoldAnim;
class CGameRoom;

/// The queue through which bets, folds, board cards and payouts play one after another. It has no clock: the playing
/// animation calls `next` when it has ended. It owns every animation that it is given.
class CSeqAnimationManager {
public:
    using Callback = std::function<void()>;

    virtual ~CSeqAnimationManager() { clear(); }

    /// Plays inside this call when the queue is idle and awake.
    void addAnim(std::unique_ptr<CQueueAnimBase> anim);

    /// A bet flies from the seat to its place on the felt.
    void addAnim(CCounter* stack, engine::Vec2 from, engine::Vec2 to, float duration, int amount, Callback onEnd);
    /// The flop, the turn or the river is dealt from the room's card store.
    void addAnim(TablePhase street, CGameRoom* room);
    void addAnim(CFoldAnim* fold);
    /// The bets slide into the pot.
    void addAnim(engine::Vec2 pot, const std::vector<engine::Node*>& bets, Callback onStart, Callback onEnd);
    /// A pot goes to its winners. One without winner records is not queued.
    void addAnim(CAssignChipPoolsAnim::Payout payout);

    /// Deletes the playing animation, which is usually the caller, and starts the following one.
    void next();
    /// A sleeping queue lets the playing animation end but starts no other.
    void sleep() { m_asleep = true; }
    void awaken();
    /// Drops the waiting animations and cuts the playing one short. A sleeping queue stays asleep.
    void clear();

private:
    bool m_asleep = false;
    std::deque<std::unique_ptr<CQueueAnimBase>> m_waiting;
    /// Null while the queue is idle.
    std::unique_ptr<CQueueAnimBase> m_current;
};

/// The table scene's queue; null while there is no table.
extern CSeqAnimationManager* g_pAnimationMgr;
