#include "protocol/Screens.h"

#include "app/AudioMusic.h"
#include "app/Localized.h"
#include "popups/PopupNames.h"
#include "protocol/News.h"
#include "scenes/lobby/SumScene.h"
#include "table/scene/RoomConfig.h"
#include "ui/widgets/AddMoney.h"

#include <algorithm>
#include <limits>

namespace protocol {
namespace {

std::int64_t gainOf(std::int64_t before, std::int64_t after)
{
    return after > before ? after - std::max<std::int64_t>(before, 0) : 0;
}

} // namespace

void showRisingAmount(std::int64_t amount)
{
    const auto shown = static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
    ::showGain(shown, GetGlobalScene(), popupZ::kGain);
}

void celebrateReward(int amount)
{
    showCoinShower();
    playSound(Sound::CollectCoin);
    if (CSumScene* lobby = controller().GetSumHallScene())
        lobby->AddEveryDateMoney(amount);
    showRisingAmount(amount);
}

void showRecharge(std::int64_t amount)
{
    controller().AddTopTipMsg(localizedFormat("str_recharge_success_tip", amount));
    showRisingAmount(amount);
}

std::int64_t storeBalances(std::int64_t chips, std::int64_t diamonds)
{
    const std::int64_t chipGain = gainOf(g_RoomConfig.ownChips(), chips);
    const std::int64_t diamondGain = gainOf(g_RoomConfig.ownDiamonds(), diamonds);
    g_RoomConfig.setOwnChips(chips);
    g_RoomConfig.setOwnDiamonds(diamonds);
    return diamondGain > 0 ? diamondGain : chipGain;
}

void refreshBalances()
{
    tellScreens(News::Balances);
}

} // namespace protocol
