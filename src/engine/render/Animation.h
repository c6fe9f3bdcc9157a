#pragma once

#include "engine/render/SpriteFrame.h"

#include <string_view>
#include <vector>

namespace engine {

/// A run of frames for `act::animate`. It keeps their textures alive after their pack is unloaded.
struct Animation {
    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0;
    /// Whether the sprite gets back the frame it showed before, each time the run ends.
    bool restoresFrame = false;

    /// Appends a frame of the frame cache. A missing one is reported and left out.
    void addFrame(std::string_view name);
    /// Appends a whole picture file. A missing one is reported and left out.
    void addImage(std::string_view file);
    /// Lets each frame draw the columns that look as in an earlier frame of the same size and texture from there, so
    /// that a change of frame repaints only the columns that differ: in software every repainted pixel costs. It
    /// needs the pixels, which a texture keeps only until it is first drawn; frames whose pixels are gone stay whole.
    void shareEqualColumns();
};

} // namespace engine
