/*
 * Builds the shared listener, accounts and generator from the options, and tells the local date
 * and time.
 */
#include "server/Context.h"

#include "support/Random.h"

#include <fmt/chrono.h>

namespace server {
namespace {

std::tm localTime()
{
    return fmt::localtime(std::chrono::system_clock::to_time_t(support::Clock::wallTime()));
}

} // namespace

Context::Context(const Options& options)
    : links(options.port), accounts(options.dataFolder / "accounts.sqlite"),
      generator(options.seed ? *options.seed : support::Random::bits())
{}

Message& Context::addressIn(Message& message) const
{
    // The listener knows the real port even when the options ask for 0.
    return message.text(kLoopback).int32(links.port());
}

int today()
{
    const std::tm time = localTime();
    // tm_year counts from 1900 and tm_mon from 0, so 2 January 1970 arrives as 70, 0, 2 and gives
    // 1.
    const auto date = std::chrono::year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::string timeOfDayText()
{
    return fmt::format("{:%Y-%m-%d %H:%M}", localTime());
}

} // namespace server
