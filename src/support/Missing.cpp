#include "support/Missing.h"

#include "support/Log.h"

#include <mutex>
#include <set>

namespace support {
namespace {

std::mutex g_mutex;

std::set<std::string>& reported()
{
    static std::set<std::string> entries;
    return entries;
}

} // namespace

void reportMissing(std::string_view kind, std::string_view name)
{
    const std::scoped_lock lock(g_mutex);
    if (reported().insert(fmt::format("{} {}", kind, name)).second)
        log::warning("missing {} {}", kind, name);
}

std::vector<std::string> takeMissing()
{
    const std::scoped_lock lock(g_mutex);
    std::vector<std::string> entries(reported().begin(), reported().end());
    reported().clear();
    return entries;
}

} // namespace support
