/*
 * Finds nodes of the running scene by a path, and turns nodes into text for checks and messages. A
 * selector is worked off part by part: the nodes found for one part are the parents searched for
 * the next, starting from the scene itself. All walks go parent first and in the order of the
 * children, and leave out a hidden node together with everything below it.
 */
#include "tests/driver/NodeQuery.h"

#include "engine/scene/Director.h"

#include <fmt/format.h>

#include <algorithm>

namespace driver {
namespace {

using engine::Node;

// A text matches in part, so `~Quick` finds `Quick start`, while a name must match as a whole.
bool matches(const Node& node, std::string_view part)
{
    if (part.starts_with('~'))
        return node.getShownText().find(part.substr(1)) != std::string::npos;
    return node.getName() == part;
}

void collect(const Node& parent, std::string_view part, std::vector<Node*>& found)
{
    for (Node* node : parent.getSubnodes()) {
        if (!node->isVisible())
            continue;
        // When one parent lies inside another, the walk reaches the same node from both, and it
        // must count once for the index.
        if (matches(*node, part) && std::ranges::find(found, node) == found.end())
            found.push_back(node);
        collect(*node, part, found);
    }
}

std::vector<Node*> narrow(const std::vector<Node*>& parents, std::string_view part)
{
    // The index counts over all parents together: `Row/Ok[2]` is the second Ok in the whole list
    // of rows, not the second in each row.
    const std::size_t bracket = part.ends_with(']') ? part.rfind('[') : std::string_view::npos;
    std::vector<Node*> found;
    for (const Node* parent : parents)
        collect(*parent, part.substr(0, bracket), found);
    if (bracket == std::string_view::npos)
        return found;
    // Parsing stops at the closing bracket, so the view needs no terminator. `[0]` and anything
    // that is no number wrap round to the largest index, and so find nothing.
    const std::size_t index = std::strtoul(part.data() + bracket + 1, nullptr, 10) - 1;
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
}

void describe(const Node& node, int depth, std::string& out)
{
    if (!node.isVisible())
        return;
    const std::string text = node.getShownText();
    if (!node.getName().empty() || !text.empty()) {
        const engine::Size size = node.getWorldBounds().size();
        const engine::Vec2 center = node.getWorldBounds().center();
        // The line uses the old depth and the children get the next. A node with neither name nor
        // text prints nothing and adds no indent.
        out += fmt::format("{:{}}{} ({} at {:.0f} {:.0f}, {:.0f}x{:.0f}){}\n", "", 2 * depth++, node.getName(),
                           node.getKind(), center.x, center.y, size.width, size.height,
                           text.empty() ? "" : " \"" + text + '"');
    }
    for (const Node* child : node.getSubnodes())
        describe(*child, depth, out);
}

} // namespace

std::vector<Node*> findNodes(std::string_view selector)
{
    Node* scene = engine::Director::instance().getRunningScene();
    if (!scene)
        return {};
    // The scene is only a starting point and never a match itself.
    std::vector<Node*> found{scene};
    // A text may hold slashes, so it takes the rest of the selector.
    for (std::size_t slash; !selector.starts_with('~') && (slash = selector.find('/')) != std::string_view::npos;) {
        found = narrow(found, selector.substr(0, slash));
        selector.remove_prefix(slash + 1);
    }
    return narrow(found, selector);
}

Node* findNode(std::string_view selector)
{
    const std::vector<Node*> found = findNodes(selector);
    return found.empty() ? nullptr : found.back();
}

std::string shownText(const Node& node)
{
    std::string text = node.getShownText();
    if (!text.empty())
        return text;
    for (const Node* child : node.getSubnodes()) {
        // Pieces from below are gathered only if the node has no text of its own. Hidden children
        // are left out, but the first node is taken as it is.
        if (const std::string piece = child->isVisible() ? shownText(*child) : ""; !piece.empty())
            text += (text.empty() ? "" : " ") + piece;
    }
    return text;
}

std::string describeTree(const Node* root)
{
    std::string out;
    if (root)
        describe(*root, 0, out);
    return out;
}

} // namespace driver
