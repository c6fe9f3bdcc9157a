#pragma once

#include "engine/scene/Node.h"
#include "table/cards/QueueAnimBase.h"
#include "table/scene/TableRecords.h"

class CCounter;
class CPlayer;

/// Pays out one pot: after a pause to read the winning hand, a copy of the pot's chips flies to each winner's head,
/// chip by chip.
class CAssignChipPoolsAnim : public CQueueAnimBase {
public:
    using Winners = std::vector<GameWinerInfo_S>;
    using PotCallback = std::function<void(int potNumber, int amount, const Winners& records)>;

    struct Payout {
        /// Shown hands decide the pot, so the payout takes its time.
        bool afterRiver = false;
        /// The pot's display. Without a stack nothing is played and no callback runs.
        engine::Ref<engine::Node> stack;
        engine::Ref<engine::Node> label;
        engine::Ref<engine::Node> plate;
        int amount = 0;
        /// Counted from 1.
        int potNumber = 0;
        std::vector<CPlayer*> winners;
        Winners records;
        /// Marks the winning cards, and tells whether there are any to look at.
        std::function<bool(const Winners& records)> showWinningCards;
        /// Runs when the first chips leave.
        PotCallback onStart;
        /// Runs at the end, also when the payout is cut short.
        PotCallback onEnd;
    };

    explicit CAssignChipPoolsAnim(Payout payout);
    ~CAssignChipPoolsAnim() override;

    void play() override;
    void release() override;

private:
    /// One winner's chips, and the way from the pot to his head.
    struct Flight {
        engine::Ref<CPlayer> winner;
        engine::Ref<CCounter> stack;
        std::vector<engine::Node*> chips;
        engine::Vec2 offset;
    };

    void load();
    void unLoad();
    void revealWinners();
    void startAssign();
    void launchChips();
    void hidePot();
    void FinishAssign();

    Payout m_payout;
    std::vector<Flight> m_flights;
    bool m_playing = false;
};
