#pragma once

#include "engine/scene/Node.h"
#include "minigames/slot/SlotRules.h"

class CSlotElementView;
class icSVar;

/// The three reels behind their window. They hold no rules: they only show what the server has decided.
class CSlotScrollView : public engine::Node {
public:
    static CSlotScrollView* create() { return engine::make<CSlotScrollView>(); }

    bool init() override;

    /// Starts the reels from left to right and stops them on "Value1" to "Value3", each from 0 to 9. `done` is called
    /// when the last has stopped, unless another spin has begun by then.
    void start(const icSVar& result, std::function<void()> done);
    /// The reels stand on the result at once, as a spin to it would have left them.
    void standOn(const icSVar& result);

private:
    static slot::Symbol symbolOf(const icSVar& result, int reel);

    std::array<CSlotElementView*, slot::kReelCount> m_reels{};
    int m_spinCount = 0;
};
