/*
 * Finds what can be tapped by walking the running scene's visible nodes depth first. Children are
 * visited in reverse and before their parent, which yields the topmost first, and one Survey
 * collects the results. Once a popup that swallows touches has been passed, nodes beneath it add
 * no targets, though their screens are still listed.
 */
#include "tests/driver/Survey.h"

#include "app/MainLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "ui/widgets/PopuLayer.h"

#include <algorithm>

namespace driver {
namespace {

using engine::Node;

std::string classOf(const Node& node)
{
    // A class of the global namespace is mangled as the length of its name, and the name.
    const std::string mangled = typeid(node).name();
    // For example, "9MainLayer" becomes "MainLayer".
    return mangled.substr(mangled.find_first_not_of("0123456789"));
}

bool takesTaps(const Node& node)
{
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    // A widget is judged by its two flags alone, even if it has listeners.
    return widget ? widget->isEnabled() && widget->isTouchEnabled() : !node.getTouchListeners().empty();
}

bool swallowsTouches(const Node& node)
{
    return std::ranges::any_of(node.getTouchListeners(), [](const auto& listener) { return listener->swallows; });
}

// The screen and name are copies, so a nameless node takes its nearest named ancestor's name, and
// siblings do not affect each other.
void look(const Node& node, std::string screen, std::string name, Survey& survey)
{
    if (!node.isVisible())
        return;
    const bool isPopup = dynamic_cast<const CPopuLayer*>(&node);
    const bool isScreen = isPopup || dynamic_cast<const MainLayer*>(&node);
    if (isScreen)
        screen = classOf(node);
    if (!node.getName().empty())
        name = node.getName();

    const std::vector<Node*> subnodes = node.getSubnodes();
    std::for_each(subnodes.rbegin(), subnodes.rend(), [&](const Node* child) { look(*child, screen, name, survey); });

    // A plain CPopuLayer is only the mask under a popup.
    if (isScreen && typeid(node) != typeid(CPopuLayer))
        survey.screens.push_back(screen);
    if (survey.isCovered)
        return;
    if (isScreen && (!isPopup || swallowsTouches(node))) {
        survey.front = screen;
        // Set after the popup's own children were visited, so they still count as targets.
        survey.isCovered = isPopup;
    } else if (!isScreen && takesTaps(node)) {
        const engine::Rect bounds = node.getWorldBounds();
        if (engine::Rect({}, engine::Director::instance().getVisibleSize()).contains(bounds.center()))
            survey.targets.push_back({screen, name, bounds});
    }
}

} // namespace

Survey surveyScreen()
{
    Survey survey;
    if (const Node* scene = engine::Director::instance().getRunningScene())
        look(*scene, "Scene", {}, survey);
    return survey;
}

} // namespace driver
