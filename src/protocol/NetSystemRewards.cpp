#include "protocol/NetSystem.h"

#include "app/Localized.h"
#include "popups/shop/LoginReward.h"
#include "protocol/JsonCommands.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "scenes/lobby/SumScene.h"
#include "support/Clock.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"

#include <utility>

using namespace protocol;

namespace {

/// The lobby's dot, and the popups that offer the rewards, follow the records.
void showGifts()
{
    tellScreens(News::Gifts);
}

void payOut(texasGift_t& gift, int amount, std::int64_t chips)
{
    gift.available = false;
    g_RoomConfig.setOwnChips(chips);
    refreshBalances();
    controller().addPersonalMessage(gift.text);
    celebrateReward(amount);
    showGifts();
}

/// A day that the table lacks pays what its last day pays.
std::string describeLoginReward(const std::map<int, int>& dayChips, int today)
{
    std::string day = "-1+";
    int chips = 0;
    if (dayChips.contains(today)) {
        day = std::to_string(today);
        chips = dayChips.at(today);
    } else if (!dayChips.empty()) {
        day = std::to_string(dayChips.rbegin()->first) + "+";
        chips = dayChips.rbegin()->second;
    }
    return localizedFormat("str_get_login_reward_msg", day, chips);
}

/// The times let the wheel grant the next day's free spin without asking again.
void storeFreeSpins(std::int16_t freeSpins)
{
    HallData::LuckyWheel& wheel = controller().m_luckyWheel;
    wheel.freeSpins = freeSpins;
    wheel.infoTime = support::Clock::seconds();
    wheel.secondsToMidnight = icSysPublic::instance()->GetTomorrowLeftTime();
}

void updateWheelNotice()
{
    if (CSumScene* lobby = controller().GetSumHallScene())
        lobby->OnUpdateZhuanPanNotice();
}

} // namespace

// Byte already taken, Int value, Int amount
void CNetSystem::ProcessGetVersionRewardInfo(Reader& in)
{
    texasGift_t& gift = controller().m_versionGift;
    gift.available = in.byte() == 0;
    gift.isKnown = true;
    gift.value = in.int32();
    gift.amount = in.int32();
    if (gift.available)
        gift.text = localizedFormat("str_get_gift_reward_msg", kClientVersionName, gift.amount);
    showGifts();
}

bool CNetSystem::RequestVersionReward()
{
    if (!ask(Command::VersionReward))
        return false;
    Request(Command::VersionReward).sendToHall();
    return true;
}

// Int64 chips
void CNetSystem::ProcessGetVersionReward(Reader& in)
{
    texasGift_t& gift = controller().m_versionGift;
    payOut(gift, gift.amount, in.int64());
}

// Short count, count x (Short day, Int amount), Byte available, Int today
void CNetSystem::ProcessTexasLoginRewardInfo(Reader& in)
{
    const std::map<int, int> dayChips = in.map(in.int16(), &Reader::int16);
    const bool isOffered = in.byte() == 1;
    const int today = in.int32();
    texasGift_t& gift = controller().m_loginGift;
    gift.isKnown = true;
    // At a login after the link was lost, this is how a claim whose answer went with it shows as taken.
    gift.available = isOffered;
    if (isOffered)
        gift.text = describeLoginReward(dayChips, today);
    // An open popup redraws itself, and a claim that is out stays out.
    showGifts();

    // The announcement ends what a login brings. One that only asked for the account data again leaves closed the
    // offer that the player closed.
    if (!m_session.isAccountToldAgain && isOffered)
        CLoginReward::offer(dayChips, today);
}

bool CNetSystem::RequestLoginReward()
{
    if (!ask(Command::LoginReward))
        return false;
    Request(Command::LoginReward).sendToHall();
    return true;
}

// Int unused, Int amount, Int64 chips
void CNetSystem::ProcessGetLoginReward(Reader& in)
{
    in.int32();
    const int amount = in.int32();
    payOut(controller().m_loginGift, amount, in.int64());
}

// Short rule value, Short free spins, Short count, count x (Int id, Short type, Int amount, String picture address)
void CNetSystem::ProcessLuckTurnInfo(Reader& in)
{
    HallData::LuckyWheel& wheel = controller().m_luckyWheel;
    wheel.ruleValue = in.int16();
    storeFreeSpins(in.int16());
    wheel.prizes.Clear();
    in.repeat(in.int16(), [&] {
        icSVar prize;
        prize["GiftID"] = in.int32();
        prize["GiftType"] = in.int16();
        prize["GiftNum"] = in.int32();
        prize["GiftURL"] = in.string();
        wheel.prizes["Gifts"].Push(prize);
    });
    tellScreens(News::Wheel);
    updateWheelNotice();
}

bool CNetSystem::RequireLuckTurn()
{
    if (!ask(Command::WheelSpin))
        return false;
    sendJsonToHall(Command::WheelSpin);
    return true;
}

// Short free spins, Byte won; when 1: Int id, Short type, Int amount, String unused, Int64 chips
void CNetSystem::ProcessLuckTurnRequest(Reader& in, const Answered& answered)
{
    storeFreeSpins(in.int16());
    icSVar prize;
    std::optional<std::int64_t> chips;
    if (in.byte() == 1) {
        prize["rewardId"] = in.int32();
        prize["GiftType"] = in.int16();
        prize["rewardNums"] = in.int32();
        in.string();
        chips = in.int64();
    }
    // A wheel that turns for the spin out must not come to rest on the prize of one let go.
    if (answered.isQuiet) {
        HallData::SpinAnswer earlier{.chips = chips};
        takeSpinChips(earlier);
        tellScreens(News::Wheel);
        updateWheelNotice();
        return;
    }
    HallData::SpinAnswer& answer = controller().m_luckyWheel.answer;
    answer.chips = chips;
    answer.result = prize;
    // An open wheel, whichever sent the spin, comes to rest on the prize before the lobby has it.
    tellSpinAnswer(answer, News::WheelAnswer);
    updateWheelNotice();
}

void CNetSystem::RequireSlotHelpInfo()
{
    // An answer lost with the hall link is asked for again at the next login.
    if (!m_session.hasSlotHelp)
        sendJsonToHall(Command::SlotHelp);
}

// Short count, count x (Int row, Int prize)
void CNetSystem::ProcessSlotHelpInfo(Reader& in)
{
    controller().m_slotPayTable = in.map(in.int16(), &Reader::int32);
    m_session.hasSlotHelp = true;
    // A machine opened before the table came fills in its top prize.
    tellScreens(News::SlotPayTable);
}

bool CNetSystem::RequireSlotSpin(int bet)
{
    if (!ask(Command::SlotSpin))
        return false;
    controller().m_slot.isUnsettled = true;
    sendJsonToHall(Command::SlotSpin, {{"Chip", bet}});
    return true;
}

// Int hit, Int reward, Int64 chips, Short count, count x (Byte reel from 0, Int symbol from 1)
void CNetSystem::ProcessSlotResult(Reader& in)
{
    icSVar result;
    result["IsShot"] = in.int32();
    result["RewardMoney"] = in.int32();
    const std::int64_t chips = in.int64();
    result["UserMoney"] = icSVar(chips); // A very large bare number would be stored as 0.
    // Three different symbols, so that a result without reels does not look like a win.
    result["Value1"] = 0;
    result["Value2"] = 7;
    result["Value3"] = 9;
    in.repeat(in.int16(), [&] {
        const int reel = in.byte();
        result[reel == 0 ? "Value1" : reel == 1 ? "Value2" : "Value3"] = std::int64_t{in.int32()} - 1;
    });

    // An open machine, whichever sent the spin, runs its reels to the result, and the player's record takes the chips
    // as they stop.
    HallData::SlotMachine& slot = controller().m_slot;
    slot.isUnsettled = false;
    slot.answer.result = result;
    slot.answer.chips = chips;
    tellSpinAnswer(slot.answer, News::SlotAnswer);
}
