#pragma once

#include "engine/scene/Node.h"

#include <vector>

/// An amount drawn as one short column of chips: a bet, a pot, or a pile on its way between them. Animations move the
/// single chips, so the stack hands them out and can put them back.
class CCounter : public engine::Node {
public:
    static constexpr int kDefaultLimit = 5;
    /// The height that each chip adds to the column.
    static constexpr int kChipStep = 5;

    /// `limit` is the most chips drawn, or the default when below 1. The chips of a hidden stack start invisible.
    static CCounter* create(int amount, int limit, bool hidden)
    {
        return engine::make<CCounter>(amount, limit, hidden);
    }

    using Node::init;
    virtual bool init(int amount, int limit, bool hidden);

    /// An amount of 0 is ignored.
    void setAmount(int amount);
    void setAmountNoneUpdate(int amount) { m_amount = amount; }

    /// The chips, bottom first.
    std::vector<engine::Node*> getChipsMap() const { return {m_chips.begin(), m_chips.end()}; }
    /// Leaves the chips where they are, to whoever has taken them over.
    void clearCurChip() { m_chips.clear(); }
    /// Removes the chips.
    void releaseDrawMap();
    /// Stops the chips and stacks them up again.
    void recoverPos();

    /// The denominations of the largest chips that make up an amount, numbered from 1 for the highest.
    static std::vector<int> getCoinsNotSame(int limit, int amount);

private:
    void InitCounter();
    void createDraw(const std::vector<int>& denominations);

    int m_amount = 0;
    int m_limit = kDefaultLimit;
    std::vector<engine::Ref<engine::Node>> m_chips;
    bool m_hidden = false;
};
