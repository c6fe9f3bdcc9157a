/*
 * Plays a tip as two sequences started in the same call: a chip with its amount slides across,
 * then a heart travels its own way. Only time links them, since the heart first waits as long as
 * the chip flies. The heart's last action removes the whole node, so its sequence has to outlast
 * the chip's.
 */
#include "table/cards/DealerFeeAnim.h"

#include "app/AudioMusic.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/SVar.h"

namespace act = engine::act;

namespace {

/// Of the chip, and then of the heart.
constexpr float kFlight = 1.0f;

} // namespace

void CDealerFeeAnim::Play(const icSVar& params)
{
    const auto point = [&](const char* x, const char* y) { return engine::Vec2{params[x].ToInt(), params[y].ToInt()}; };
    throwChip(point("ChipPosStartX", "ChipPosStartY"), point("ChipPosEndX", "ChipPosEndY"),
              params["ChipChouMa"].ToInt());
    blowKiss(point("KissStartX", "KissStartY"), point("KissEndX", "KissPosEndY"));
    playSound(Sound::Kiss);
}

void CDealerFeeAnim::throwChip(engine::Vec2 from, engine::Vec2 to, int amount)
{
    engine::Label* const label = engine::Label::create(std::to_string(amount), 24);
    label->setBold(true);
    // Anchored at the left edge, so a longer amount grows to the right, away from the chip.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(18, -2);

    engine::Node* const tip = engine::Node::create();
    tip->setPosition(from);
    // Lets the closing fade reach the sprite and the label.
    tip->setCascadeOpacity(true);
    tip->addChild(engine::Sprite::createWithFrame("RoomSprite/chips/chip_green.png"));
    tip->addChild(label);
    addChild(tip);
    tip->runAction(act::sequence(act::moveTo(kFlight, to), act::fadeOut(0.05f)));
}

void CDealerFeeAnim::blowKiss(engine::Vec2 from, engine::Vec2 to)
{
    engine::Sprite* const heart = engine::Sprite::create();
    heart->setTexture("Anim/dealer/large_heart.png");
    heart->setPosition(from);
    heart->setScale(0.1f);
    heart->setOpacity(0);
    addChild(heart);

    const auto appear = act::together(act::fadeIn(0.05f), act::scaleTo(0.2f, 0.4f));
    const auto fly = act::together(act::scaleTo(kFlight, 1.2f), act::moveTo(kFlight, to));
    const auto burst = act::together(act::scaleTo(0.25f, 2.2f), act::fadeOut(0.3f));
    // The steps take 1.0, 0.2, 1.0 and 0.3 s, so the node goes after 2.5 s; the chip has faded by
    // 1.05 s.
    heart->runAction(act::sequence(act::delay(kFlight), appear, fly, burst, act::call([this] { removeFromParent(); })));
}
