#pragma once

#include "engine/core/Geometry.h"
#include "ui/layout/LayoutMaps.h"

#include <string_view>

namespace engine {
class Node;
}

// A layout places its nodes in the design size. The tags in a node's "UserData", separated by ";", adapt it to the
// screen: "autoLayout", "autoLayoutX" or "autoLayoutY" (the first of them counts) stretches the position, and
// "autoScaleX" and "autoScaleY" enlarge the node by the larger of the two ratios.

/// Gives a node the position, scale, anchor and skew of its description. A missing number counts as 0, so a node
/// without "Scale" is invisible.
void SetZelcoAutoLayout(const Json::Value& description, engine::Node* node);

/// Whether the description's "UserData" holds a tag.
bool hasLayoutTag(const Json::Value& description, std::string_view tag);

/// Where a builder would put the node of that name. These three give zeros for a node that is missing.
engine::Vec2 GetSpritePos(const std::string& name, const JsonValueMap& map);
engine::Size GetSpriteSize(const std::string& name, const JsonValueMap& map);
engine::Vec2 GetSpriteScale(const std::string& name, const JsonValueMap& map);
