#pragma once

#include "engine/scene/Node.h"
#include "table/cards/QueueAnimBase.h"

#include <array>

/// Reveals a seat's hole cards: the small backs rise and fade while the two cards flip in. The seat owns it and plays
/// it outside the queue.
class CShowDealCardAnim : public CQueueAnimBase {
public:
    ~CShowDealCardAnim() override { release(); }

    using CQueueAnimBase::play;
    /// The cards are hidden and lie where they are to appear, at the scale of the first. Does nothing without all four
    /// nodes.
    void play(engine::Node* smallBack1, engine::Node* smallBack2, engine::Node* card1, engine::Node* card2,
              bool withSound);
    /// Cuts a reveal short. A card that has not begun to show stays hidden.
    void release() override;

private:
    struct Flip {
        engine::Ref<engine::Node> card;
        /// Stands in for the card during the first half of the flip, and carries the whole flip's action.
        engine::Ref<engine::Node> back;
    };

    Flip startFlip(engine::Node* card, float delay) const;

    std::array<Flip, 2> m_flips;
    float m_scale = 1;
};
