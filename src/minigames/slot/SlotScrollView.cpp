#include "minigames/slot/SlotScrollView.h"

#include "minigames/slot/SlotElement.h"
#include "support/SVar.h"
#include "ui/Screen.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Rect kWindow{-476, -188, 952, 376};
constexpr int kReelSpacing = 330;
constexpr float kSecondsBetweenReels = 0.5f;

} // namespace

bool CSlotScrollView::init()
{
    const LayoutFile layout(slot::kLayout);
    layout.sprite("SlotContentBG", this);

    DrawNode* const stencil = DrawNode::create();
    stencil->fillRect(kWindow, withAlpha(kWhite));
    ClippingNode* const window = ClippingNode::create(stencil);
    addChild(window);

    for (int i = 0; i < slot::kReelCount; ++i) {
        m_reels[i] = CSlotElementView::create();
        m_reels[i]->setName("Reel");
        m_reels[i]->setPosition({(i - 1) * kReelSpacing, 0});
        window->addChild(m_reels[i]);
        layout.image(fmt::format("SlotBottomShadeBG{}", i + 1), this);
        layout.image(fmt::format("SlotTopShadeBG{}", i + 1), this);
    }
    return true;
}

slot::Symbol CSlotScrollView::symbolOf(const icSVar& result, int reel)
{
    const int value = result[fmt::format("Value{}", reel + 1)].ToInt();
    return slot::Symbol(std::clamp(value, 0, slot::kReelSymbolCount - 1));
}

void CSlotScrollView::standOn(const icSVar& result)
{
    ++m_spinCount;
    for (int i = 0; i < slot::kReelCount; ++i) {
        m_reels[i]->stopAllActions();
        m_reels[i]->standOn(symbolOf(result, i));
    }
}

void CSlotScrollView::start(const icSVar& result, std::function<void()> done)
{
    const std::function<void()> report = [this, spin = ++m_spinCount, done = std::move(done)] {
        if (spin == m_spinCount)
            done();
    };
    for (int i = 0; i < slot::kReelCount; ++i) {
        const slot::Symbol symbol = symbolOf(result, i);
        CSlotElementView* const reel = m_reels[i];
        const auto spin = [=] { reel->start(symbol, i + 1 == slot::kReelCount ? report : nullptr); };
        if (i == 0)
            spin();
        else
            reel->runAction(act::sequence(act::delay(static_cast<float>(i) * kSecondsBetweenReels), act::call(spin)));
    }
}
