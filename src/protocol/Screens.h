#pragma once

#include "app/ZelcoMain.h"
#include "protocol/News.h"
#include "ui/widgets/Popups.h"
#include "ui/widgets/TopTip.h"

#include <cstdint>
#include <string_view>

// What the message handlers share when they turn to the screen.
namespace protocol {

inline constexpr float kShortTipSeconds = 1.5f;

inline CZelcoMain& controller()
{
    return *CZelcoMain::instance();
}

/// Lets an amount rise from the middle of the screen.
void showRisingAmount(std::int64_t amount);

/// The coins, the sound and the rising amount of free chips, which the lobby then counts up.
void celebrateReward(int amount);

/// The banner and the rising amount of a purchase.
void showRecharge(std::int64_t amount);

/// Takes over both balances from the server. Returns the diamonds gained, or else the chips gained, or else 0.
std::int64_t storeBalances(std::int64_t chips, std::int64_t diamonds);

/// Redraws the balances wherever they show.
void refreshBalances();

/// The player's record takes the chips that the answer to a spin left him, once, and every screen shows them.
void takeSpinChips(HallData::SpinAnswer& answer);
/// Tells the screens of the answer to a spin; unless an open machine shows it, the record takes its chips at once.
void tellSpinAnswer(HallData::SpinAnswer& answer, News news);

} // namespace protocol
