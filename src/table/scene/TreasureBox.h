#pragma once

#include "engine/scene/Node.h"
#include "protocol/RequestLatch.h"
#include "support/SVar.h"

namespace engine {
class Button;
class Label;
class Skeleton;
} // namespace engine

/// The treasure box in the corner of a chip table. The server decides when it is ready and what it holds; between two
/// of its messages the box counts down by itself. A tap opens the board on which it is claimed. The box holds the
/// claim, so that a board opened again while it is unanswered offers no second one.
class TreasureBox : public engine::Node {
public:
    static TreasureBox* create() { return engine::make<TreasureBox>(); }
    bool init() override;

    /// `status` holds "IsGetAllBaoXiang" (no box is left), "IsCanGet", "LeftTime" and "RewardCount".
    void showStatus(const icSVar& status);
    /// Hides the box and its board until the next status.
    void putAway();

    /// Celebrates a box that was granted.
    static void showReward(int chips);

    /// Whether a status can be the answer to a claim. That answer grants the box, or says that none is ready; one that
    /// offers the ready box again answers a question for the status that went before the claim.
    static bool answersClaim(const icSVar& status);

private:
    void showReady(bool ready);
    void updateBoard();
    void claim();
    void BaoXiangTimeLeft();
    void OnBaoXiangTouch();

    icSVar m_status;
    engine::Label* m_countdown = nullptr;
    engine::Skeleton* m_chest = nullptr;
    /// A claim whose answer is lost with its link leaves the box ready, and the board offers it again.
    protocol::RequestLatch m_claim{protocol::Link::Table, [this] { updateBoard(); }};
};
