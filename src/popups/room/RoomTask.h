#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>

namespace engine {
class Button;
class Label;
} // namespace engine

class icSVar;

/// The board beside the treasure box: what the next box holds, and either the time until it is ready or the button that
/// claims it. It has no state of its own; the box on the table keeps it up to date.
class CRoomTask : public CPopuLayer {
public:
    static CRoomTask* create() { return createPopup<CRoomTask>(); }
    bool init() override;

    /// A number of chips in words, such as "500 chips".
    static std::string rewardText(int chips);

    /// What the get button asks for. The box on the table sends the claim, since its answer may come after the board
    /// has closed.
    void setClaim(std::function<void()> claim) { m_claim = std::move(claim); }
    /// `status` holds "IsCanGet", "LeftTime" and "RewardCount". A box that is ready offers no claim while
    /// `isClaimed`, that is while an earlier claim of it is unanswered.
    void UpdateBaoXiangTask(const icSVar& status, bool isClaimed = false);
    void UpdateTime(const std::string& text);

    /// Slides the board out and removes it.
    void HideTaskAnim();
    /// Removes it at once.
    void HideTask();
    void close() override { HideTaskAnim(); }

private:
    void GetRewardCallBackFunc();

    std::function<void()> m_claim;
    engine::Button* m_getButton = nullptr;
    engine::Label* m_timeLabel = nullptr;
    engine::Label* m_rewardLabel = nullptr;
};
