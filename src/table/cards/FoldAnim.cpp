/*
 * Flies a seat's two card backs to the muck and reports the end through a single callback. The
 * sprites are made once and set up afresh by each `Play`, so one node serves fold after fold. In
 * the queue, a step object installs the callback, starts the node and hands the turn on when it
 * fires.
 */
#include "table/cards/FoldAnim.h"

#include "app/AudioMusic.h"
#include "app/ZelcoMain.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "table/scene/RoomConfig.h"
#include "ui/layout/NodeProperties.h"

#include <fmt/format.h>

namespace act = engine::act;

namespace {

constexpr float kFlight = 0.6f;
constexpr float kSecondCardDelay = 0.15f;
constexpr float kTwist = -16;
constexpr float kEndScale = 0.85f;
constexpr engine::Rgb kFoldedShade{178, 178, 178};

engine::Vec2 layoutPos(const std::string& name)
{
    return GetSpritePos(name, CZelcoMain::instance()->GetRoomJsonValueMap());
}

} // namespace

bool CFoldAnim::init(int place)
{
    for (engine::Sprite*& back : m_backs) {
        back = engine::Sprite::create();
        addChild(back);
    }
    ResetFoldAnim(place);
    return true;
}

void CFoldAnim::ResetFoldAnim(int place)
{
    // Actions under way are not stopped here; the next `Play` does that.
    m_place = place;
    for (engine::Sprite* const back : m_backs)
        back->setVisible(false);
}

void CFoldAnim::Play()
{
    for (std::size_t index = 0; index < m_backs.size(); ++index) {
        engine::Sprite* const back = m_backs[index];
        // A flight left from the last fold would pull the card off its new start.
        back->stopAllActions();
        back->setFrame(CZelcoMain::instance()->GetSmallCardBG());
        // Seat 3, for example, starts from the layout entries "sb2gc30" and "sb2gc31".
        back->setPosition(layoutPos(fmt::format("sb2gc{}{}", m_place, index)));
        back->setScale(g_RoomConfig.m_seatScale.at(m_place));
        back->setRotation(0);
        back->setColor(kFoldedShade);
        back->setOpacity(engine::kOpaque);
        back->setVisible(true);
    }

    const auto muck = [end = layoutPos("FoldEndPos")] {
        return act::together(act::moveTo(kFlight, end), act::fadeOut(kFlight), act::scaleTo(kFlight, kEndScale));
    };
    m_backs[0]->runAction(act::together(muck(), act::rotateBy(kFlight, kTwist)));
    // The second card lands last, after 0.15 + 0.6 = 0.75 s, so it carries the end callback.
    m_backs[1]->runAction(act::sequence(act::delay(kSecondCardDelay), muck(), act::call([this] { LocalCallBack(); })));
    playSound(Sound::Fold);
}

void CFoldAnim::LocalCallBack()
{
    // The callback deletes the queue's step, which empties the member.
    if (const auto onEnd = m_onEnd)
        onEnd();
}

void CFoldAnimSeq::play()
{
    m_fold->SetCallBack([this] { finish(); });
    m_fold->Play();
}
