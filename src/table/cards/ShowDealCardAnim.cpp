/*
 * Reveals two hole cards as a pair of overlapping flips. Each card gets a temporary back sprite
 * that narrows to a sliver and hides, and then the same action, still on the back, widens the
 * card. Because the whole flip hangs on the back, release can cut it short by removing that
 * sprite. Both flips stay in m_flips until the next play, release or destruction.
 */
#include "table/cards/ShowDealCardAnim.h"

#include "app/AudioMusic.h"
#include "app/ZelcoMain.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace act = engine::act;

namespace {

constexpr float kRiseTime = 0.15f;
constexpr engine::Vec2 kRise{0, 20};
constexpr float kFirstFlipDelay = 0.1f;
constexpr float kSecondFlipDelay = 0.15f;
constexpr float kHalfFlip = 0.38f;
/// The width of a card that is seen edge on, as a scale.
constexpr float kEdgeOn = 0.1f;

/// The back ends hidden, but otherwise as it was, ready for the next deal.
void liftAway(engine::Node* back)
{
    back->setVisible(true);
    back->setOpacity(engine::kOpaque);
    back->runAction(act::sequence(act::together(act::moveBy(kRiseTime, kRise), act::fadeOut(kRiseTime)), act::hide(),
                                  act::together(act::moveBy(0, -kRise), act::fadeIn(0))));
}

} // namespace

void CShowDealCardAnim::play(engine::Node* smallBack1, engine::Node* smallBack2, engine::Node* card1,
                             engine::Node* card2, bool withSound)
{
    if (!smallBack1 || !smallBack2 || !card1 || !card2)
        return;

    // Must come before the scale is read: a card cut short in mid-flip gets its width back here.
    release();
    m_scale = card1->getScale();
    liftAway(smallBack1);
    liftAway(smallBack2);
    m_flips = {startFlip(card1, kFirstFlipDelay), startFlip(card2, kSecondFlipDelay)};
    if (withSound)
        playSound(Sound::FlipCard);
}

CShowDealCardAnim::Flip CShowDealCardAnim::startFlip(engine::Node* card, float delay) const
{
    engine::Sprite* const back = engine::Sprite::create();
    back->setFrame(CZelcoMain::instance()->GetCardBG());
    back->setPosition(card->getPosition());
    back->setRotation(card->getRotation());
    back->setScale(m_scale);
    if (engine::Node* const parent = card->getParent())
        parent->addChild(back, card->getZOrder());

    // The Ref keeps the card alive as long as the action. With a scale of 1, the width is 0.1 at t
    // = 0 and 0.55 at t = 0.5.
    const auto widenCard = [card = engine::Ref(card), scale = m_scale](float t) {
        card->setVisible(true);
        card->setScale(kEdgeOn + (scale - kEdgeOn) * t, scale);
    };
    // The first flip ends after 0.1 + 0.38 + 0.38 = 0.86 seconds, the second after 0.91.
    back->runAction(act::sequence(act::delay(delay), act::scaleTo(kHalfFlip, kEdgeOn, m_scale), act::hide(),
                                  act::tween(kHalfFlip, widenCard)));
    return {card, back};
}

void CShowDealCardAnim::release()
{
    // Emptying the member first makes a repeated release find no backs.
    for (const Flip& flip : std::exchange(m_flips, {})) {
        if (!flip.back)
            continue;
        flip.back->removeFromParent();
        // The flip changes only the width, so the height still holds the proper scale.
        flip.card->setScaleX(flip.card->getScaleY());
    }
}
