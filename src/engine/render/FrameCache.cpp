/*
 * Keeps sprite frames by name in one map shared by the whole program. Frames come in from a parsed
 * frame list or singly through `add`, `find` hands out copies, and they leave by name, by texture
 * or all at once.
 */
#include "engine/render/FrameCache.h"

#include "engine/files/PropertyList.h"
#include "support/Log.h"

namespace engine {

FrameCache& FrameCache::instance()
{
    // Never deleted, so the frames are not torn down among the other static objects at exit.
    static auto* const cache = new FrameCache;
    return *cache;
}

bool FrameCache::addFrames(std::string_view frameList, Texture* texture)
{
    const auto list = PropertyList::parse(frameList);
    if (!list || !texture)
        return false;
    const PropertyList& frames = (*list)["frames"];
    if (!frames.isDictionary()) {
        support::log::warning("the frame list of {} has no frames", texture->getPath());
        return false;
    }
    // Each entry's key becomes the frame's name, and its four integers become the rectangle on the
    // texture.
    for (const PropertyList& frame : frames.items())
        add(frame.key(),
            {texture, {frame["x"].asInt(), frame["y"].asInt(), frame["width"].asInt(), frame["height"].asInt()}});
    return true;
}

void FrameCache::add(std::string_view name, SpriteFrame frame)
{
    m_frames.emplace(name, std::move(frame));
}

SpriteFrame FrameCache::find(std::string_view name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? SpriteFrame{} : found->second;
}

void FrameCache::removeFrames(std::string_view frameList)
{
    // Text that does not parse removes nothing.
    if (const auto list = PropertyList::parse(frameList)) {
        for (const PropertyList& frame : (*list)["frames"].items())
            m_frames.erase(frame.key());
    }
}

void FrameCache::removeFramesOf(const Texture* texture)
{
    // Compares addresses only, so the texture itself is not read.
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second.texture.get() == texture; });
}

void FrameCache::clear()
{
    m_frames.clear();
}

} // namespace engine
