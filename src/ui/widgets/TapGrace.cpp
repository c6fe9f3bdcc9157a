/*
 * Holds back touches on a whole subtree by walking it and giving its widgets and popups the moment
 * from which they react.
 */
#include "ui/widgets/TapGrace.h"

#include "engine/widgets/Widget.h"
#include "ui/widgets/PopuLayer.h"

using support::Clock;

Clock::Duration tapsFrom(std::optional<Clock::Duration> swapped)
{
    // A swap at 1000 ms gives 1400 ms; Duration::min() lies before any tick.
    return swapped ? *swapped + kSwapGrace : Clock::Duration::min();
}

void ignoreTapsUntil(engine::Node* node, Clock::Duration moment)
{
    if (!node)
        return;
    if (auto* widget = dynamic_cast<engine::Widget*>(node))
        widget->ignoreTouchesUntil(moment);
    else if (auto* popup = dynamic_cast<CPopuLayer*>(node))
        popup->ignoreTouchesUntil(moment);
    for (const auto& child : node->getChildren())
        ignoreTapsUntil(child.get(), moment);
}

void ignoreTapsAfterOpening(engine::Node* node)
{
    ignoreTapsUntil(node, tapsFrom(Clock::ticks()));
}
