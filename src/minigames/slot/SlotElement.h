#pragma once

#include "engine/scene/Node.h"
#include "minigames/slot/SlotRules.h"

/// One strip of symbols, twice the ten from the bottom up, that runs downwards through a reel's window.
class CSlotElement : public engine::Node {
public:
    static CSlotElement* create() { return engine::make<CSlotElement>(); }

    bool init() override;

    /// Runs out of the window, then waits above it, hidden.
    void start(bool accelerate, std::function<void()> done);
    /// Slows down until the symbol rests in the middle.
    void turnToWhich(slot::Symbol symbol, std::function<void()> done);
    /// Goes straight to where `start` would leave it.
    void park();
    /// Rests with the symbol in the middle at once.
    void showSymbol(slot::Symbol symbol);
};

/// One reel: two strips that take turns, so that a spin looks like one long run.
class CSlotElementView : public engine::Node {
public:
    static CSlotElementView* create() { return engine::make<CSlotElementView>(); }

    bool init() override;

    /// Spins for 4.5 seconds and stops on the symbol. A spin that is still under way is given up.
    void start(slot::Symbol symbol, std::function<void()> done);
    /// Stands still on the symbol, as a spin that ended there would leave it.
    void standOn(slot::Symbol symbol);

private:
    CSlotElement* m_first = nullptr;
    CSlotElement* m_second = nullptr;
};
