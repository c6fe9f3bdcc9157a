/*
 * Spins a reel by moving two symbol strips vertically in three runs, one after the other. The
 * first strip speeds up and leaves, the second passes at an even pace, and the first comes back
 * and slows down onto the symbol. A run hands over to the next through its `done` callback, so
 * stopping a strip's actions breaks the chain, and the callback of that spin is not called.
 */
#include "minigames/slot/SlotElement.h"

#include "engine/Engine.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float ACCELERATE_TIME = 1.5f;
constexpr float UNIFORM_TIME = 1.5f;
constexpr float DECELERATE_TIME = 1.5f;

constexpr int kCellHeight = 250;
constexpr int kCellCount = 2 * slot::kReelSymbolCount;
/// Two cells before the first symbol, from where the strip enters the window at its top.
constexpr int kParkedCell = -2;

/// Where the strip stands when that cell is in the middle of the window.
constexpr Vec2 showing(int cell)
{
    // Cell 3 lies 750 above the strip's origin, so the strip goes to -750 to bring it to the
    // middle.
    return {0, -cell * kCellHeight};
}

} // namespace

bool CSlotElement::init()
{
    // One cell more at the bottom, so that the first symbol has a neighbour.
    for (int cell = -1; cell < kCellCount; ++cell) {
        // Adding the count keeps the remainder from going negative: cell -1 gives 19 % 10 = 9, the
        // last symbol.
        const std::string_view picture = slot::pictureOf(slot::Symbol((cell + kCellCount) % slot::kReelSymbolCount));
        if (Sprite* const sprite = Sprite::createWithFrame(fmt::format("slot_element_{}.png", picture))) {
            sprite->setName(picture);
            sprite->setPosition(-showing(cell));
            addChild(sprite);
        }
    }
    return true;
}

void CSlotElement::start(bool accelerate, std::function<void()> done)
{
    stopAllActions();
    setVisible(true);
    const ActionRef run = accelerate ? act::eased(ease::sineIn, act::moveTo(ACCELERATE_TIME, showing(kCellCount)))
                                     : act::moveTo(UNIFORM_TIME, showing(kCellCount));
    // Parking comes before `done`, so that whatever `done` starts finds this strip hidden and back
    // above the window.
    runAction(act::sequence(run, act::call([this] { park(); }), act::call(std::move(done))));
}

void CSlotElement::turnToWhich(slot::Symbol symbol, std::function<void()> done)
{
    setVisible(true);
    runAction(act::sequence(act::eased(ease::sineOut, act::moveTo(DECELERATE_TIME, showing(static_cast<int>(symbol)))),
                            act::call(std::move(done))));
}

void CSlotElement::showSymbol(slot::Symbol symbol)
{
    stopAllActions();
    setPosition(showing(static_cast<int>(symbol)));
    setVisible(true);
}

void CSlotElement::park()
{
    setPosition(showing(kParkedCell));
    setVisible(false);
}

bool CSlotElementView::init()
{
    addChild(m_first = CSlotElement::create());
    addChild(m_second = CSlotElement::create());
    m_second->setVisible(false);
    return true;
}

void CSlotElementView::standOn(slot::Symbol symbol)
{
    m_second->stopAllActions();
    m_second->park();
    m_first->showSymbol(symbol);
}

void CSlotElementView::start(slot::Symbol symbol, std::function<void()> done)
{
    // The second strip is visible only during its own run. Without parking it would stay in the
    // window, and its next run would begin midway.
    if (m_second->isVisible()) {
        m_second->stopAllActions();
        m_second->park();
    }
    m_first->start(true, [=, this] { m_second->start(false, [=, this] { m_first->turnToWhich(symbol, done); }); });
}
