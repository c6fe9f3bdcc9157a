/*
 * Cycles a sprite through a list of picture names, and greys or copies sprites. For the cycle,
 * init() shows the first name and starts the updates; update() then adds up the time and lets
 * show() load the next name when it is due.
 */
#include "ui/widgets/SpriteEffects.h"

#include "engine/render/FrameCache.h"

using namespace engine;

bool CSprteGif::init(const std::string& first)
{
    if (!show(first))
        return false;
    // The list must hold a name before the updates start, as update() takes a remainder by its
    // size.
    AddTexture(first);
    scheduleUpdate();
    return true;
}

void CSprteGif::update(float seconds)
{
    // A frame this long means that the game was held up, not that time passed on screen.
    constexpr float kLongestFrame = 1;

    if (seconds > kLongestFrame)
        return;
    m_elapsed += seconds;
    if (m_elapsed >= m_secondsPerPicture) {
        // The surplus is dropped, so a frame advances by one picture at most.
        m_elapsed = 0;
        m_shown = (m_shown + 1) % m_names.size();
        show(m_names[m_shown]);
    }
}

bool CSprteGif::show(const std::string& name)
{
    const SpriteFrame frame = FrameCache::instance().find(name);
    return frame ? setFrame(frame) : setTexture(name);
}

void spriteAddGray(Sprite* sprite)
{
    if (sprite)
        sprite->setShader(Shader::fromFiles("shader/gray.vsh", "shader/gray.fsh"));
}

void sprRemoveGray(Sprite* sprite)
{
    if (sprite)
        sprite->setShader(nullptr);
}

Sprite* CloneSprite(const Sprite* source)
{
    Sprite* const copy = Sprite::create();
    copy->setTexture(source->getTexture());
    copy->setPosition(source->getPosition());
    copy->setAnchorPoint(source->getAnchorPoint());
    copy->setScale(source->getScaleX(), source->getScaleY());
    return copy;
}
