#pragma once

#include "engine/scene/Node.h"

namespace engine {
class RadialProgress;
class Sprite;
} // namespace engine

/// The countdown round the head of the seat whose turn it is: a ring that fills from green to red, with a star at its
/// front. It ends a little before the server's time does, and then hides itself.
class CWaitingAnim : public engine::Node {
public:
    static CWaitingAnim* create() { return engine::make<CWaitingAnim>(); }

    bool init() override;
    /// Sizes the ring, which stays centred on the node's position.
    void setContentSize(engine::Size size) override;

    /// Both in seconds.
    void PlayCounter(float total, float elapsed);
    void Stop();
    void HideCounter();
    /// Whether the ring sounds a warning, once in a turn, when time is running out. For the local player's own.
    void setWarns(bool warns) { m_warns = warns; }

    /// How long the ring takes for a turn of that length.
    static float shownSeconds(float total);
    static engine::Rgb colorAt(float percentage);

private:
    void CallBackTimerCounter(float percentage);

    engine::Sprite* m_track = nullptr;
    engine::RadialProgress* m_progress = nullptr;
    engine::Node* m_pivot = nullptr;
    engine::Sprite* m_star = nullptr;
    engine::Sprite* m_sparkle = nullptr;
    bool m_warns = false;
    bool m_isPlayEffected = false;
};
