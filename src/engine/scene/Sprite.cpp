/*
 * Shows one frame of a texture as a node. The `create` functions that take a picture end in
 * `setFrame`, whose false result marks a missing one. Changing the frame or its rectangle also
 * resets the content size, so a custom size has to be set afterwards.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {

Sprite* Sprite::create(std::string_view file)
{
    return create(SpriteFrame::fromFile(file));
}

Sprite* Sprite::create(std::string_view file, const Rect& rect)
{
    return create(SpriteFrame{SpriteFrame::fromFile(file).texture, rect});
}

Sprite* Sprite::create(const SpriteFrame& frame)
{
    return makeWith<Sprite>([&](Sprite& sprite) { return sprite.setFrame(frame); });
}

Sprite* Sprite::createWithFrame(std::string_view frameName)
{
    return create(SpriteFrame::named(frameName));
}

Sprite::Sprite()
{
    setAnchorPoint(kAnchorCenter);
}

bool Sprite::setFrame(const SpriteFrame& frame)
{
    if (!frame)
        return false;
    m_frame = frame;
    setContentSize(frame.rect.size());
    return true;
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_frame.rect = rect;
    // The strips belong to the previous rectangle.
    m_frame.strips.reset();
    setContentSize(rect.size());
}

void Sprite::clearFrame()
{
    m_frame = {};
    setContentSize({});
}

Transform Sprite::flipped(const Transform& toWorld) const
{
    if (!m_flippedX && !m_flippedY)
        return toWorld;
    // Mirroring about the origin moves the picture out of its box, and the offset brings it back:
    // at width 100, x = 10 becomes -10 + 100 = 90.
    const Size size = Node::getContentSize();
    return toWorld *
           Transform{m_flippedX ? -1.0f : 1.0f,   0, 0, m_flippedY ? -1.0f : 1.0f, m_flippedX ? size.width : 0,
                     m_flippedY ? size.height : 0};
}

void Sprite::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    if (m_frame)
        list.addFrame(m_frame, {{}, Node::getContentSize()}, flipped(toWorld), color, m_blend, m_shader);
}

} // namespace engine
