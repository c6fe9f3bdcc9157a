#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The named frames of the loaded texture packs. Main thread only.
///
/// A frame list is a property list whose "frames" dictionary maps each name to the integers "x", "y", "width" and
/// "height", counted from the picture's top-left corner.
class FrameCache {
public:
    static FrameCache& instance();

    /// Adds the frames of a list, given as text, on the texture. A name that is taken keeps its frame. A malformed list
    /// is logged and gives false.
    bool addFrames(std::string_view frameList, Texture* texture);
    void add(std::string_view name, SpriteFrame frame);

    /// The frame, or an empty one. Reports nothing, unlike `SpriteFrame::named`.
    SpriteFrame find(std::string_view name) const;

    /// Removes the frames that a list, given as text, names.
    void removeFrames(std::string_view frameList);
    /// Removes the frames that lie on the texture.
    void removeFramesOf(const Texture* texture);
    void clear();

private:
    FrameCache() = default;

    std::map<std::string, SpriteFrame, std::less<>> m_frames;
};

} // namespace engine
