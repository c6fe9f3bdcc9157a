/*
 * Makes frames from a whole texture or from the frame cache, and answers a missing picture with a
 * frame that is false.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/Missing.h"

namespace engine {

SpriteFrame SpriteFrame::whole(Texture* texture)
{
    return texture ? SpriteFrame{texture, {{}, texture->getSize()}} : SpriteFrame{};
}

SpriteFrame SpriteFrame::fromFile(std::string_view file)
{
    return whole(TextureCache::instance().load(file));
}

SpriteFrame SpriteFrame::named(std::string_view name)
{
    SpriteFrame frame = FrameCache::instance().find(name);
    // An empty name gives a false frame without a report.
    if (!frame && !name.empty())
        support::reportMissing("frame", name);
    return frame;
}

} // namespace engine
