/*
 * Works out the rest of a six-second block on props and shows it counting down.
 */
#include "popups/room/PropCooldown.h"

#include "engine/Engine.h"
#include "support/Clock.h"

#include <algorithm>

namespace {

constexpr std::int64_t kCooldownSeconds = 6;

std::string secondsText(std::int64_t seconds)
{
    return std::to_string(seconds) + "s";
}

} // namespace

std::int64_t propCooldownLeft(std::int64_t lastUse)
{
    // A use 2 seconds ago leaves 4; from 6 seconds on the result stays 0.
    return std::max<std::int64_t>(0, kCooldownSeconds - (support::Clock::seconds() - lastUse));
}

void runPropCooldown(std::string_view timerKey, std::int64_t seconds, engine::Node* cover, engine::Label* label)
{
    label->setText(secondsText(seconds));
    // The lambda keeps its own count: 3 shows "3s", "2s", "1s", and the third tick removes both
    // nodes. The cover goes last because it carries this timer.
    cover->schedule(timerKey, 1, [seconds, cover, label]() mutable {
        if (--seconds > 0)
            return label->setText(secondsText(seconds));
        label->removeFromParent();
        cover->removeFromParent();
    });
}
