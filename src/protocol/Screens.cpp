#include "protocol/Screens.h"

#include "app/AudioMusic.h"
#include "app/Localized.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "protocol/News.h"
#include "scenes/lobby/SumScene.h"
#include "table/scene/RoomConfig.h"
#include "ui/widgets/AddMoney.h"

#include <algorithm>
#include <limits>
#include <utility>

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
    // These figures are later than any spin's answer, and tell what a spin let go before they came did. One that is
    // still out may not have reached the server when they left it.
    HallData& hall = controller();
    if (!CNetSystem::instance()->isAsked(Command::SlotSpin))
        hall.m_slot.isUnsettled = false;
    // They include the prize of a spin whose machine still runs to it, as the account data that a spin let go asks for
    // do when its late answer comes right before them. The record shows them without that prize until the machine has
    // come to rest on it or is closed, and then takes them whole.
    std::int64_t heldPrize = 0;
    for (HallData::SpinAnswer* answer : {&hall.m_slot.answer, &hall.m_luckyWheel.answer}) {
        if (answer->chips) {
            heldPrize = std::max(heldPrize, *answer->chips - g_RoomConfig.ownChips());
            answer->chips = chips;
        }
    }
    const std::int64_t shownChips = std::max<std::int64_t>(chips - heldPrize, 0);

    const std::int64_t chipGain = gainOf(g_RoomConfig.ownChips(), shownChips);
    const std::int64_t diamondGain = gainOf(g_RoomConfig.ownDiamonds(), diamonds);
    g_RoomConfig.setOwnChips(shownChips);
    g_RoomConfig.setOwnDiamonds(diamonds);
    return diamondGain > 0 ? diamondGain : chipGain;
}

void refreshBalances()
{
    tellScreens(News::Balances);
}

void takeSpinChips(HallData::SpinAnswer& answer)
{
    answer.isShowing = false;
    if (const std::optional<std::int64_t> chips = std::exchange(answer.chips, std::nullopt)) {
        g_RoomConfig.setOwnChips(*chips);
        refreshBalances();
    }
}

void tellSpinAnswer(HallData::SpinAnswer& answer, News news)
{
    answer.isShowing = false;
    answer.isTold = false;
    tellScreens(news);
    if (!answer.isShowing)
        takeSpinChips(answer);
}

} // namespace protocol
