#pragma once

#include "engine/scene/Node.h"
#include "support/SVar.h"

namespace engine {
class Button;
class Label;
class Skeleton;
} // namespace engine

/// The treasure box in the corner of a chip table. The server decides when it is ready and what it holds; between two
/// of its messages the box counts down by itself. A tap opens the board on which it is claimed. The claim is the
/// session's, so that a board opened again while it is out offers no second one.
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

    /// Shows on the open board the box as it stands, and the claim while it is out. A claim whose answer is lost with
    /// its link leaves the box ready, and the board offers it again.
    void updateBoard();

private:
    void showReady(bool ready);
    void claim();
    void BaoXiangTimeLeft();
    void OnBaoXiangTouch();

    icSVar m_status;
    engine::Label* m_countdown = nullptr;
    engine::Skeleton* m_chest = nullptr;
};
