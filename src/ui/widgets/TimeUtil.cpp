/*
 * Formats countdowns and reads today's date from the wall clock in local time.
 */
#include "ui/widgets/TimeUtil.h"

#include "support/Clock.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

namespace {

std::tm localNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(support::Clock::wallTime());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

std::string getTimeString(int seconds)
{
    seconds = std::max(seconds, 0);
    // 3725 seconds are 62 minutes and 5 seconds, shown as "02:05".
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void GetTimeDateYue(int& month, int& day)
{
    // One reading serves both values, so midnight cannot fall between them.
    const std::tm today = localNow();
    month = today.tm_mon + 1;
    day = today.tm_mday;
}

int GetTimeDateNum()
{
    return localNow().tm_mday;
}
