#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Notes that something was asked for and is not there: `kind` is "picture", "frame", "sound", "layout node", "text"
/// and the like. The game carries on without it; the script driver fails the run. Each one is logged once. Any thread
/// may report.
void reportMissing(std::string_view kind, std::string_view name);

/// What has been reported since the last call, each as "kind name".
std::vector<std::string> takeMissing();

} // namespace support
