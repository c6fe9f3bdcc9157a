/*
 * Runs the daily reward, the version reward, the prize wheel and the slot machine. The login
 * pushes what is on offer; each claim is then checked again against the day or version kept in the
 * account, because the client may ask at any time. A payout changes the account in memory, saves
 * the claim mark and the chips with one call, and only then replies with the new balance. Results
 * queued in the rigging go before random ones.
 */
#include "server/hall/HallServer.h"

#include "server/hall/SlotMachine.h"
#include "server/table/TableServer.h"

namespace server {
namespace {

/// By the number of days in a row; the last one holds from then on.
constexpr std::array<Chips, 5> kDailyRewards{2'000, 3'000, 5'000, 8'000, 12'000};
constexpr Chips kVersionReward = 10'000;

constexpr int kSpinsPerDay = 1;
// Prizes and weights pair up by index. The weights add up to 100, so they read as percentages:
// 50'000 comes once in a hundred spins, and a spin is worth 4'520 on average.
constexpr std::array<Chips, kWheelSectorCount> kWheelPrizes{50'000, 20'000, 10'000, 8'000, 5'000, 3'000, 2'000, 1'000};
constexpr std::array kWheelWeights{1, 3, 6, 10, 15, 20, 22, 23};

constexpr Chips kMaxSlotBet = 1'000'000;
constexpr Reels kLosingReels{1, 8, 10};

/// The day of his streak that today's reward is for.
int streakDay(const Account& account)
{
    // A reward taken yesterday on day 2 makes today day 3; after a missed day the streak starts
    // again at 1.
    return account.rewardDay == today() - 1 ? account.rewardStreak + 1 : 1;
}

int spinsLeft(const Account& account)
{
    // Only the day of the last spin is kept, not a count, so one spin uses up the day.
    return account.wheelDay == today() ? 0 : kSpinsPerDay;
}

} // namespace

void HallServer::pushRewards(const Session& session)
{
    const Account& account = *session.account;
    const bool isTaken = account.rewardedVersion == kCurrentVersion;
    send(session, Message(Command::VersionRewardInfo).byte(isTaken).int32(kCurrentVersion).int32(kVersionReward));

    Message wheel(Command::WheelInfo);
    wheel.int16(kSpinsPerDay).int16(spinsLeft(account)).int16(kWheelPrizes.size());
    for (std::size_t i = 0; i < kWheelPrizes.size(); ++i)
        wheel.int32(i + 1).int16(Currency::Chips).int32(kWheelPrizes[i]).text("");
    send(session, wheel);

    // The version and wheel messages above go out whatever this switch says; it holds back only
    // the daily one.
    if (!m_context.rigging.tellsDailyReward)
        return;
    // The offer opens a popup, which must not cover the table when the hall link comes back in mid-hand.
    const bool isOffered =
        m_context.rigging.offersDailyReward && account.rewardDay != today() && !m_tables.tableOf(account);
    Message daily(Command::LoginRewardInfo);
    daily.int16(kDailyRewards.size());
    for (std::size_t i = 0; i < kDailyRewards.size(); ++i)
        daily.int16(i + 1).int32(kDailyRewards[i]);
    send(session, daily.byte(isOffered).int32(streakDay(account)));
}

// A second claim goes unanswered, here and below: the replies have no way to say no.
void HallServer::payDailyReward(Session& session, icBnetPacket&)
{
    Account& account = *session.account;
    if (account.rewardDay == today())
        return;
    // Must come before rewardDay is set, since streakDay compares that day with yesterday.
    account.rewardStreak = streakDay(account);
    account.rewardDay = today();
    // The streak is at least 1, so the index cannot go below 0. A streak of 7 is capped to 5 and
    // pays the last entry, 12'000.
    const Chips reward = kDailyRewards[std::min<std::size_t>(account.rewardStreak, kDailyRewards.size()) - 1];
    account.chips += reward;
    m_context.accounts.save(account);
    send(session, Message(Command::LoginReward).int32(account.rewardStreak).int32(reward).int64(account.chips));
}

void HallServer::payVersionReward(Session& session, icBnetPacket&)
{
    Account& account = *session.account;
    // Marks the version as rewarded and tests the old mark in one step. On a repeat it writes the
    // value already there, so nothing needs saving.
    if (std::exchange(account.rewardedVersion, kCurrentVersion) == kCurrentVersion)
        return;
    account.chips += kVersionReward;
    m_context.accounts.save(account);
    send(session, Message(Command::VersionReward).int64(account.chips));
}

void HallServer::spinWheel(Session& session, icBnetPacket&)
{
    Account& account = *session.account;
    Message reply(Command::WheelSpin);
    if (spinsLeft(account) == 0)
        return send(session, reply.int16(0).byte(false));

    std::discrete_distribution<int> chance(kWheelWeights.begin(), kWheelWeights.end());
    // The draw gives 0 to 7, and sectors count from 1. The argument of value_or is evaluated even
    // when a queued result is used, so the generator moves on either way.
    const int sector = takeNext(m_context.rigging.wheelResults).value_or(chance(m_context.generator) + 1);
    // A queued sector outside 1 to 8 throws here, before the account has been touched.
    const Chips prize = kWheelPrizes.at(sector - 1);
    account.wheelDay = today();
    account.chips += prize;
    m_context.accounts.save(account);
    reply.int16(spinsLeft(account)).byte(true).int32(sector).int16(Currency::Chips).int32(prize);
    send(session, reply.text("").int64(account.chips));
}

void HallServer::sendPayTable(Session& session, icBnetPacket&)
{
    Message reply(Command::SlotHelp);
    reply.int16(kSlotPayTable.size());
    for (std::size_t i = 0; i < kSlotPayTable.size(); ++i)
        reply.int32(i + 1).int32(kSlotPayTable[i]);
    send(session, reply);
}

// Int bet. One that he cannot make costs nothing, but is answered all the same so that the reels stop.
void HallServer::spinSlot(Session& session, icBnetPacket& request)
{
    Account& account = *session.account;
    const Chips bet = request.ReadInt();
    Reels reels = kLosingReels;
    Chips prize = 0;
    // Chips that lie at a table cannot be bet. A bet of zero or less is refused as well; a
    // negative one would otherwise add chips on a loss.
    if (bet > 0 && bet <= std::min(kMaxSlotBet, spendable(account, Currency::Chips))) {
        reels = takeNext(m_context.rigging.slotResults).value_or(spinReels(m_context.generator));
        prize = bet * slotMultiplier(reels);
        // The prize includes the bet: 1'000 at a multiplier of 5 shows 5'000 but adds 4'000, and
        // at 0 it takes 1'000.
        account.chips += prize - bet;
        m_context.accounts.save(account);
    }

    Message reply(Command::SlotSpin);
    reply.int32(prize > 0).int32(prize).int64(account.chips).int16(reels.size());
    for (std::size_t reel = 0; reel < reels.size(); ++reel)
        reply.byte(reel).int32(reels[reel]);
    send(session, reply);
}

} // namespace server
