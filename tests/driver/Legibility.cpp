/*
 * Walks a tree of nodes and writes a sentence for each visible label that is drawn too small or
 * cut off by the screen's edge. The walk carries down whether a scroll view lies above, and hands
 * every label with a text to the judge, which measures it as it appears on the screen after all
 * scaling. One label can get both faults.
 */
#include "tests/driver/Legibility.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

#include <fmt/format.h>

#include <cmath>

namespace driver {
namespace {

using namespace engine;

/// In design units.
constexpr float kSmallestReadable = 18;
/// Below this scale a label is part of a miniature, which nobody is meant to read.
constexpr float kMiniatureScale = 0.4f;
/// A label's bounds hold some blank space, which may stick out.
constexpr float kOverhang = 4;

// A label wholly outside the screen does not count, since nothing of it is seen cut off. With a
// width of 100, 96 shown units pass and 95 do not.
bool crossesScreenEdge(const Rect& bounds)
{
    const Rect shown = bounds.intersection({{}, Director::instance().getVisibleSize()});
    return !shown.isEmpty() && (shown.width < bounds.width - kOverhang || shown.height < bounds.height - kOverhang);
}

void judge(const Label& label, bool scrolls, std::vector<std::string>& faults)
{
    const Transform toWorld = label.getWorldTransform();
    // For a label turned by any angle at scale s, these two are s times the sine and the cosine,
    // up to sign, so their hypotenuse is s again.
    const float scale = std::hypot(toWorld.c, toWorld.d);
    // Rounded before the comparison, so 17.6 passes as 18 and 17.4 fails as 17.
    const float size = std::round(label.getShownFontSize() * scale);
    if (scale >= kMiniatureScale && size < kSmallestReadable)
        faults.push_back(fmt::format("{} \"{}\" is only {} high", label.getName(), label.getText(), size));
    if (!scrolls && crossesScreenEdge(label.getWorldBounds()))
        faults.push_back(fmt::format("{} \"{}\" runs off the screen", label.getName(), label.getText()));
}

void collect(const Node& node, bool scrolls, std::vector<std::string>& faults)
{
    if (!node.isVisible())
        return;
    if (const auto* const label = dynamic_cast<const Label*>(&node); label && !label->getText().empty())
        judge(*label, scrolls, faults);
    // The flag stays set for everything below a scroll view. It excuses only the position; the
    // size is judged there as well.
    for (const Node* child : node.getSubnodes())
        collect(*child, scrolls || dynamic_cast<const ScrollView*>(&node), faults);
}

} // namespace

std::vector<std::string> illegibleLabels(const Node& root)
{
    std::vector<std::string> faults;
    collect(root, false, faults);
    return faults;
}

} // namespace driver
