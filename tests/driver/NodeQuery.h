#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace driver {

/// The visible nodes of the running scene that a selector names, in drawing order.
///
/// A selector is a path such as `BuyInPop/OkButton`, in which each part lies anywhere below the one before. A part is
/// a node's name, or `~text` for a node that shows that text, and may end in `[n]` to keep only the n-th, from 1.
std::vector<engine::Node*> findNodes(std::string_view selector);

/// The topmost of those, or null.
engine::Node* findNode(std::string_view selector);

/// What a player reads on a node and below it, with a space between the pieces.
std::string shownText(const engine::Node& node);

/// The visible nodes from `root` down that have a name or a text, one a line.
std::string describeTree(const engine::Node* root);

} // namespace driver
