#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace driver {

/// One line for each visible label at or below `root` that a player could not read: it is drawn too small, or runs
/// over the screen's edge. Labels in a scrolling list may lie anywhere.
std::vector<std::string> illegibleLabels(const engine::Node& root);

} // namespace driver
