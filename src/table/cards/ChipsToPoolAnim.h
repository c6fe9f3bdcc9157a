#pragma once

#include "engine/scene/Node.h"
#include "table/cards/QueueAnimBase.h"

/// The end of a betting round: every seat's bet slides into the pot.
class CChipsToPoolAnim : public CQueueAnimBase {
public:
    CChipsToPoolAnim(engine::Vec2 pot, const std::vector<engine::Node*>& bets, std::function<void()> onEnd)
        : m_pot(pot), m_bets(bets.begin(), bets.end()), m_onEnd(std::move(onEnd))
    {}

    void setStartFunc(std::function<void()> onStart) { m_onStart = std::move(onStart); }

    void play() override;
    void release() override;

private:
    void onTimer();

    engine::Vec2 m_pot;
    std::vector<engine::Ref<engine::Node>> m_bets;
    std::function<void()> m_onStart;
    std::function<void()> m_onEnd;
};
