/*
 * Loops a light through its frames, fitted to the size given beforehand, and reports the end of
 * its time through a callback. setContentSizeWin has to come before Play, which reads the size
 * once. The node does not remove itself.
 */
#include "table/cards/WinAnim.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/layout/FrameTables.h"

#include <fmt/format.h>

namespace act = engine::act;

namespace {

constexpr float kLifetime = 10;
constexpr int kFirstFrame = 2;
constexpr int kLastFrame = 11;
constexpr float kFrameTime = 0.08f;

} // namespace

void CWinAnim::Play()
{
    runAction(act::sequence(act::delay(kLifetime), act::call([this] {
                                // Calls a copy, because the owner may destroy this node, and
                                // m_onEnd with it, during the call.
                                if (const auto onEnd = m_onEnd)
                                    onEnd();
                            })));

    engine::Sprite* const light = CreateSprite("wa_light_3");
    // The timer already runs, so the end is reported even without a light.
    if (!light)
        return;
    engine::Animation circling{.frames = {}, .secondsPerFrame = kFrameTime};
    for (int frame = kFirstFrame; frame <= kLastFrame; ++frame)
        circling.frames.push_back(CreateSpriteFrame(fmt::format("wa_light_{}", frame)));

    // Scaled, not stretched: a sprite takes the size of each new frame.
    const engine::Size drawn = light->getContentSize();
    light->setScale(m_effectSize.width / drawn.width, m_effectSize.height / drawn.height);
    light->setName("WIN_EFFECT_CIRCLE");
    light->runAction(act::forever(act::animate(std::move(circling))));
    addChild(light);
}
