/*
 * Turns a node's description into engine properties and adapts them to the screen by its tags.
 * SetZelcoAutoLayout applies them to an existing node, while the GetSprite functions look a node
 * up by name and return one property without building anything. Both ways take the position from
 * positionOf, so GetSpritePos agrees with where a node is placed.
 */
#include "ui/layout/NodeProperties.h"

#include "engine/scene/Node.h"
#include "ui/layout/Display.h"
#include "ui/layout/NodeDescription.h"
#include "ui/widgets/TextUtil.h"

#include <algorithm>

using engine::Vec2;

namespace {

std::vector<std::string> tagsOf(NodeDescription description)
{
    std::vector<std::string> tags;
    SplitString(description["UserData"].text(), ';', tags);
    return tags;
}

Vec2 positionOf(NodeDescription description)
{
    const Vec2 position = description["Position"].point();
    const Vec2 stretched{position.x * g_display.ratioX, position.y * g_display.ratioY};
    // Tags are compared whole, so "autoLayoutX" does not pass as "autoLayout". With the position
    // (100, 200) and the ratios 1.5 and 1.2, the three tags give (150, 240), (150, 200) and (100,
    // 240).
    for (const std::string& tag : tagsOf(description)) {
        if (tag == "autoLayout")
            return stretched;
        if (tag == "autoLayoutX")
            return {stretched.x, position.y};
        if (tag == "autoLayoutY")
            return {position.x, stretched.y};
    }
    return position;
}

float ratioIfTagged(const Json::Value& description, std::string_view tag, float ratio)
{
    // The factor 1 leaves the designed value as it is.
    return hasLayoutTag(description, tag) ? ratio : 1;
}

} // namespace

void SetZelcoAutoLayout(const Json::Value& description, engine::Node* node)
{
    const NodeDescription keys = description;
    const Vec2 scale = keys["Scale"].factors();
    node->setPosition(positionOf(keys));
    node->setScale(scale.x * ratioIfTagged(description, "autoScaleX", g_display.ratioMax),
                   scale.y * ratioIfTagged(description, "autoScaleY", g_display.ratioMax));
    node->setAnchorPoint(keys["AnchorPoint"].factors());
    // The node's present skew is the fallback, so an absent key leaves it unchanged.
    node->setRotationSkewX(keys["RotationSkewX"].number(node->getRotationSkewX()));
    node->setRotationSkewY(keys["RotationSkewY"].number(node->getRotationSkewY()));
}

bool hasLayoutTag(const Json::Value& description, std::string_view tag)
{
    return std::ranges::count(tagsOf(description), tag) > 0;
}

Vec2 GetSpritePos(const std::string& name, const JsonValueMap& map)
{
    return positionOf(requireLayoutNode(name, map));
}

engine::Size GetSpriteSize(const std::string& name, const JsonValueMap& map)
{
    const Json::Value& description = requireLayoutNode(name, map);
    // Both axes take the vertical ratio, which keeps the proportions: 200 by 100 at a ratio of 1.2
    // gives 240 by 120. The tags for a single axis have no effect here.
    return NodeDescription(description)["Size"].size() * ratioIfTagged(description, "autoLayout", g_display.ratioY);
}

Vec2 GetSpriteScale(const std::string& name, const JsonValueMap& map)
{
    const Json::Value& description = requireLayoutNode(name, map);
    return NodeDescription(description)["Scale"].factors() * ratioIfTagged(description, "autoLayout", g_display.ratioY);
}
