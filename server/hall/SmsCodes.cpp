/*
 * Issues and redeems one-time phone codes, with one pending entry per phone that `redeem` removes
 * once it is used or out of guesses.
 */
#include "server/hall/SmsCodes.h"

#include "support/Log.h"

namespace server {
namespace {

constexpr auto kLifetime = std::chrono::minutes(10);
constexpr int kGuesses = 5;
constexpr std::size_t kMaxPhoneLength = 20;

} // namespace

bool SmsCodes::issue(const std::string& phone, Time now, Generator& generator)
{
    if (phone.empty() || phone.size() > kMaxPhoneLength || phone.find_first_not_of("+0123456789") != std::string::npos)
        return false;
    m_last = std::to_string(roll(generator, 100'000, 999'999));
    // A new code replaces the pending one and brings back all five guesses.
    m_pending[phone] = {m_last, now + kLifetime, kGuesses};
    support::log::notice("SMS to {}: your Velmora code is {}", phone, m_last);
    return true;
}

bool SmsCodes::redeem(const std::string& phone, const std::string& code, Time now)
{
    const auto entry = m_pending.find(phone);
    if (entry == m_pending.end())
        return false;
    Pending& pending = entry->second;
    const bool isGood = pending.code == code && now < pending.expiresAt;
    // A late code costs a guess even when it is right; the fifth failure drops the entry.
    if (isGood || --pending.guessesLeft == 0)
        m_pending.erase(entry);
    return isGood;
}

} // namespace server
