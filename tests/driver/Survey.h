#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace driver {

/// Something that takes a tap.
struct Target {
    /// The class of the scene or popup that it lies in.
    std::string screen;
    std::string name;
    engine::Rect bounds;

    std::string key() const { return screen + '/' + name; }
};

/// What a player has before him at one moment, found by looking at the nodes and without knowing any screen.
struct Survey {
    /// The classes of the scene and of the popups on show, topmost first.
    std::vector<std::string> screens;
    /// The popup that keeps touches from all beneath it, or else the scene.
    std::string front;
    bool isCovered = false;
    /// Those on the screen and not under that popup, topmost first.
    std::vector<Target> targets;
};

Survey surveyScreen();

} // namespace driver
