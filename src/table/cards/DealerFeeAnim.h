#pragma once

#include "engine/scene/Node.h"

class icSVar;

/// A tip for the dealer: a chip flies to her and a heart flies back. The node removes itself at the end.
class CDealerFeeAnim : public engine::Node {
public:
    static CDealerFeeAnim* create() { return engine::make<CDealerFeeAnim>(); }

    /// `params` holds the amount "ChipChouMa", the chip's way "ChipPosStartX", "ChipPosStartY", "ChipPosEndX" and
    /// "ChipPosEndY", and the heart's way "KissStartX", "KissStartY", "KissEndX" and "KissPosEndY".
    void Play(const icSVar& params);

private:
    void throwChip(engine::Vec2 from, engine::Vec2 to, int amount);
    void blowKiss(engine::Vec2 from, engine::Vec2 to);
};
