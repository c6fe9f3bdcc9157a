#pragma once

#include "engine/scene/Node.h"
#include "table/cards/QueueAnimBase.h"

class CCounter;

/// A seat's bet: its chips appear at the seat one by one and fly to the bet's place, where the seat's previous bet
/// stays in view until they have landed.
class CAddChipsAnim : public CQueueAnimBase {
public:
    /// `duration` is the flight of one chip, or the default when not positive.
    CAddChipsAnim(CCounter* stack, engine::Vec2 from, engine::Vec2 to, float duration, int amount);
    ~CAddChipsAnim() override;

    /// Runs when the chips have landed, also when the flight is cut short.
    void setDelegate(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

    void play() override;
    void release() override;

private:
    void detachChip();
    void load();
    void onTimer();
    void stop();

    engine::Ref<CCounter> m_stack;
    /// Keeps the previous bet on the felt; exists while the chips fly.
    engine::Ref<engine::Node> m_holder;
    engine::Vec2 m_from;
    engine::Vec2 m_to;
    float m_duration;
    int m_amount;
    std::vector<engine::Ref<engine::Node>> m_newChips;
    std::size_t m_nextChip = 0;
    std::function<void()> m_onEnd;
};
