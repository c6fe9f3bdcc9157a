/*
 * Deals one board card and shows its face, highlight and tint. A deal runs in two stages: the node
 * itself flies and grows, then the back sprite plays the flip, and at its end the face is shown
 * and the callbacks run. The node's running actions tell `restore` that the card is in flight, and
 * a pending queue callback tells `RecoverCard` not to cut the deal short. Whatever interrupts a
 * deal must go through `stopDeal`, which clears both stages.
 */
#include "table/cards/PublicCard.h"

#include "app/AudioMusic.h"
#include "app/ZelcoMain.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "table/cards/PokerCard.h"
#include "table/scene/RoomConfig.h"
#include "ui/layout/NodeProperties.h"

#include <fmt/format.h>

namespace act = engine::act;

namespace {

enum ZOrder { kBackZ = 2, kBlankZ, kFaceZ, kHighlightZ };

constexpr float kFlight = 0.5f;
constexpr int kFlipFrames = 5;
/// The first frames of a flip show the back, and so come in its colours.
constexpr int kFlipBackFrames = 3;
// Five frames at this rate make a flip of about 0.21 s.
constexpr float kFlipFrameTime = 1.0f / 24;

/// How the faces lie in the perspective view, from left to right.
constexpr std::array<float, kBoardCardCount> kFaceLean{5, 3, -1, -6, -9};
// Read at the board index less one: card 1 leans by 5 and moves by 2, card 5 leans by -9 and moves
// by -2.
constexpr std::array<float, kBoardCardCount> kFaceShift{2, 2, 2, -2, -2};
constexpr float kRaisedHeight = 28;
constexpr float kFlatFlipHeight = 8;
constexpr float kRaisedLift = 10;
constexpr float kFlatLift = 18;

engine::Sprite* addSprite(engine::Node* parent, const std::string& frame, int zOrder)
{
    engine::Sprite* const sprite = engine::Sprite::create();
    sprite->setFrame(frame);
    parent->addChild(sprite, zOrder);
    return sprite;
}

} // namespace

bool CPublicCard::init(int index, int code)
{
    const CZelcoMain* const game = CZelcoMain::instance();
    m_index = index;
    m_code = code;
    m_isFlat = game->isFlatView();

    // Kept because the flip overwrites the sprite's frame, and `stopDeal` has to put the back in
    // again.
    m_backFrame = game->GetPublicCardBG(index, m_isFlat);
    m_back = addSprite(this, m_backFrame, kBackZ);
    m_face = CPokerCard::createCommonPubCard(static_cast<short>(code));
    m_face->setName(fmt::format("BoardCard{}", index));
    // The blank below serves as the card's front, so the face contributes only its pieces.
    m_face->HideBG();
    addChild(m_face, kFaceZ);
    if (m_isFlat) {
        m_blank = addSprite(this, game->GetCardFrontBG(), kBlankZ);
        m_highlight = addSprite(this, "cardpoker/high_light_bg_n.png", kHighlightZ);
    } else {
        m_blank = addSprite(this, fmt::format("publiccard/public_blank_{}.png", index), kBlankZ);
        m_highlight =
            addSprite(this, fmt::format("publiccard/high_light_frame/public_card_frame_{}h.png", index), kHighlightZ);
        m_face->setPosition(kFaceShift.at(index - 1), kRaisedHeight);
        m_face->setRotationSkewX(kFaceLean.at(index - 1));
    }
    m_back->setVisible(false);
    m_highlight->setVisible(false);
    restore();
    return true;
}

void CPublicCard::PlayTurnCardAnim(int code, float delay)
{
    m_code = code;
    // Comes before the start values below, since it sets the scale to 1 and moves the card home.
    stopDeal();
    HideMySelf();
    m_back->setVisible(true);
    setPosition(GetSpritePos("sbgc00", CZelcoMain::instance()->GetRoomJsonValueMap()));
    setScale(0);
    const auto fly = act::together(act::moveTo(kFlight, home()), act::scaleTo(kFlight, 1));
    runAction(act::sequence(act::delay(delay), fly, act::call([this] { PlayTurnCardFlip(); })));
}

void CPublicCard::PlayTurnCardFlip()
{
    const std::string color = CZelcoMain::instance()->GetCardColor();
    engine::Animation flip{.frames = {}, .secondsPerFrame = kFlipFrameTime};
    for (int frame = 0; frame < kFlipFrames; ++frame) {
        // Frames 0 to 2 carry the colour in their names; frames 3 and 4 are the same for all
        // colours, as in "ani_turncard_3.png".
        flip.addFrame(frame < kFlipBackFrames ? fmt::format("turncard/ani_turncard_{}_{}.png", color, frame)
                                              : fmt::format("turncard/ani_turncard_{}.png", frame));
    }
    // Runs on the back, not on the node, so stopping the node's actions alone would not end a
    // flip.
    m_back->runAction(act::sequence(act::call([this] { OnTurnCardFlipStart(); }), act::animate(std::move(flip)),
                                    act::call([this] { OnTurnCardFlipEnd(); })));
}

void CPublicCard::OnTurnCardFlipStart()
{
    // The offset outlasts the flip on the hidden back, until `stopDeal` sets it to 0.
    m_back->setPositionY(m_isFlat ? kFlatFlipHeight : kRaisedHeight);
    playSound(Sound::FlipCard);
}

void CPublicCard::OnTurnCardFlipEnd()
{
    UpdateCardValue(m_code);
    // Calls a copy, so that the callback may replace or reset the member while it runs.
    if (const auto onTurned = m_turnCardCallBack)
        onTurned();
    // Emptied before the call, so it fires once, and a callback set from inside it is not lost.
    if (const auto onStepDone = std::exchange(m_seqAnimCallBack, nullptr))
        onStepDone();
}

void CPublicCard::stopDeal()
{
    // The actions must be gone before `restore` at the end, which does not move a node that still
    // has some.
    stopAllActions();
    m_back->stopAllActions();
    m_back->setFrame(m_backFrame);
    m_back->setPositionY(0);
    setScale(1);
    restore();
}

void CPublicCard::UpdateCardValue(int code)
{
    if (code == rules::kNoCard)
        return;

    m_code = code;
    m_back->setVisible(false);
    m_highlight->setVisible(false);
    m_blank->setVisible(true);
    m_face->setVisible(true);
    m_face->ChangePoker(static_cast<short>(code));
}

void CPublicCard::HideMySelf()
{
    // Hides the parts but not the node, whose own visibility is left to the owner.
    for (engine::Node* const part : getChildren())
        part->setVisible(false);
}

void CPublicCard::RecoverCard()
{
    // A deal that the queue waits for runs to its end, out of sight.
    if (!m_seqAnimCallBack)
        stopDeal();
    setColor(engine::kWhite);
    HideMySelf();
    m_back->setVisible(true);
}

void CPublicCard::setColor(engine::Rgb color)
{
    // For the face this reaches the override in `CPokerCard`, which tints each piece.
    for (engine::Node* const part : getChildren())
        part->setColor(color);
}

void CPublicCard::showWin()
{
    // The hint may know the card before it has turned over.
    m_highlight->setVisible(m_face->isVisible());
}

void CPublicCard::hideWin()
{
    m_highlight->setVisible(false);
    restore();
}

void CPublicCard::FloatIt()
{
    // Measured from the home position, so lifting a card twice raises it no further.
    setPosition(home() + engine::Vec2{0, m_isFlat ? kFlatLift : kRaisedLift});
}

void CPublicCard::restore()
{
    // Moves add up, so placing a card in flight would make it miss.
    if (getActionCount() == 0)
        setPosition(home());
}

engine::Vec2 CPublicCard::home() const
{
    // This table takes the board index as it is, from 1, unlike the arrays above.
    return g_RoomConfig.m_publicCardPos.at(m_index);
}

void CPublicCard::ResetAllCallBack()
{
    // A deal under way then ends without telling anyone, and `RecoverCard` is free to stop it.
    m_turnCardCallBack = nullptr;
    m_seqAnimCallBack = nullptr;
}
