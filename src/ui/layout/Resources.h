#pragma once

#include "engine/render/SpriteFrame.h"

#include <optional>
#include <string>
#include <string_view>

/// The content of a resource file, which may be stored plain or as a packed item. Nothing when it cannot be read.
std::optional<std::string> readResource(std::string_view path);

/// The frame named behind a leading "#", or else the picture file of that name. Empty, and reported, when missing.
engine::SpriteFrame pictureNamed(std::string_view name);
