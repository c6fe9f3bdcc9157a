/*
 * Wraps an action so that a tap plays the slot machine's click before the action runs.
 */
#pragma once

#include "ui/widgets/Press.h"

/// `onTap` with the machine's own click.
inline engine::Widget::TouchCallback onSlotTap(std::function<void()> action, PressFeedback feedback = press::kPlain)
{
    // The feedback's own sound is dropped, or a tap could sound twice.
    feedback.sound.reset();
    const auto clickAndAct = [action = std::move(action)] {
        CPublicAudioMusic::instance()->PlayEffect(SlotSound::Click);
        action();
    };
    return onTap(clickAndAct, feedback);
}
