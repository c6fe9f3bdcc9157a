#pragma once

#include "server/poker/BotPlay.h"
#include "support/Clock.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace server {

constexpr int kCurrentVersion = 6618;
constexpr int kSlotSymbolCount = 10;
constexpr int kWheelSectorCount = 8;

/// Three symbols, numbered from 1.
using Reels = std::array<int, 3>;

/// What the server would leave to chance or to its defaults, laid open so that a test can fix it. It is plain data
/// that may be changed between steps, and it holds for every table and account.
struct Rigging {
    /// One for each of the next hands.
    std::deque<Deal> deals;
    /// The button of the next hand. It goes to the next seat in play when nobody is dealt in there.
    std::optional<int> button;
    /// How many more hands may start; no limit when empty.
    std::optional<int> handsLeft;

    /// For tables opened from now on, in place of what the client asks for.
    std::optional<int> tableSize;
    std::optional<int> turnSeconds;

    /// The seats of the bots with their buy-ins, 0 for any. When empty, bots take all seats but one.
    std::optional<std::map<int, Chips>> bots;
    /// By seat, what a bot does on its next turns. After those it follows `botPolicy`, or else its own mind.
    std::map<int, std::deque<BotOrder>> botOrders;
    std::optional<BotOrder> botPolicy;
    bool botsChat = true;

    std::array<int, 8> featureSwitches{1, 1, 1, 1, 1, 1, 1, 1};
    int newestVersion = kCurrentVersion;
    bool updateIsForced = false;
    /// The daily reward opens a popup at login, which most scenarios do not want in their way.
    bool offersDailyReward = true;
    /// Whether a login tells anything of the daily reward, as a hall that has none does not.
    bool tellsDailyReward = true;

    std::deque<Reels> slotResults;
    /// Sectors, numbered from 1.
    std::deque<int> wheelResults;

    /// Commands whose next request is handled and then has its link cut with all that was not yet written: the
    /// request lands and its answer is lost, as when a phone loses its signal at the wrong moment. One entry a request.
    std::multiset<unsigned> answersToLose;
    /// Commands whose next request is handled and nothing that its handling sends on that link goes out, while the
    /// link stays up: a busy server that drops the answer without a word. One entry a request.
    std::multiset<unsigned> answersToIgnore;
    /// Commands whose next request never reaches its handler, while the link stays up: a request lost on its way in,
    /// or dropped by a busy server before it was read. One entry a request.
    std::multiset<unsigned> requestsToSwallow;
    /// Commands whose next request is handled at once, and whose answer goes out that much later than it would, with
    /// all that follows it on that link waiting behind it: a server that is slow to answer one request. The heartbeat
    /// still goes meanwhile. One entry a request, the earliest first.
    std::multimap<unsigned, support::Clock::Duration> answersToHold;
    /// How often the server tells every link that it is there, as a real one does; never when zero.
    support::Clock::Duration heartbeatEvery{};
    /// How long every message waits before it is written, as on a slow network.
    support::Clock::Duration answerDelay{};
    /// How long every packet from a client takes to arrive, as on a network that is slow both ways.
    support::Clock::Duration requestDelay{};
};

/// Takes one entry of the command out of a set of rigged requests. Returns whether there was one.
inline bool takeRigged(std::multiset<unsigned>& requests, unsigned command)
{
    const auto entry = requests.find(command);
    if (entry == requests.end())
        return false;
    requests.erase(entry);
    return true;
}

/// Takes the earliest entry of the command out of a map of rigged requests, giving its value.
template <typename Value>
std::optional<Value> takeRigged(std::multimap<unsigned, Value>& requests, unsigned command)
{
    const auto entry = requests.lower_bound(command);
    if (entry == requests.end() || entry->first != command)
        return std::nullopt;
    Value value = entry->second;
    requests.erase(entry);
    return value;
}

/// Takes the first of a queue of rigged values.
template <typename Value>
std::optional<Value> takeNext(std::deque<Value>& queue)
{
    if (queue.empty())
        return std::nullopt;
    Value next = queue.front();
    queue.pop_front();
    return next;
}

} // namespace server
