#include "engine/render/Animation.h"

namespace engine {

void Animation::addFrame(std::string_view name)
{
    if (SpriteFrame frame = SpriteFrame::named(name))
        frames.push_back(std::move(frame));
}

void Animation::addImage(std::string_view file)
{
    if (SpriteFrame frame = SpriteFrame::fromFile(file))
        frames.push_back(std::move(frame));
}

} // namespace engine
