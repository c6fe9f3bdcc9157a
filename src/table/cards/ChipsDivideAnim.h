#pragma once

#include "engine/scene/Node.h"
#include "table/cards/QueueAnimBase.h"

/// One pot's column: where it stands and what it holds.
struct posTable_t {
    int x = 0;
    int y = 0;
    int amount = 0;
};

/// Splits the collected bets into the main pot and the side pots: a column of chips builds up at each. The table scene
/// plays it outside the queue, and shows the real pots when it ends.
class CChipsDivideAnim : public CQueueAnimBase {
public:
    ~CChipsDivideAnim() override { unLoad(); }

    void setDelegate(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

    using CQueueAnimBase::play;
    void play(const std::vector<posTable_t>& pots);
    void release() override;

private:
    void load(const std::vector<posTable_t>& pots);
    void unLoad();
    void displayChip();

    /// Holds the columns while they grow.
    engine::Ref<engine::Node> m_node;
    std::vector<std::vector<engine::Node*>> m_columns;
    std::size_t m_level = 0;
    std::function<void()> m_onEnd;
};
