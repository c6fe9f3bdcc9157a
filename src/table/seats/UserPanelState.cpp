/*
 * Draws the marks that follow a player's actions, and the countdown. UpdateStateImage looks the
 * state up in kStateLooks, lays a mask with a word tag over the head and, for an all-in, adds two
 * marks and a flag. Tag and marks are children of the mask and vanish with it, while the flag
 * hangs on m_rootNode and is hidden separately. Starting a countdown clears them all first. The
 * nodes are made on first use and kept, except the two marks, which are added anew for each
 * all-in.
 */
#include "table/seats/UserPanel.h"

#include "table/cards/WaitingAnim.h"
#include "table/seats/Player.h"
#include "table/seats/RoomLayout.h"
#include "table/seats/SeatLayers.h"
#include "ui/Screen.h"
#include "ui/layout/FrameTables.h"

#include <fmt/format.h>

#include <algorithm>

// What is drawn over and round the head: the player's last action, the marks of an all-in and the turn's countdown.

using namespace engine;

namespace {

struct StateLook {
    HandState state;
    const char* textKey;
    const char* mask;
    // Colours the tag behind the word; the word itself is drawn in kWordColor.
    Rgb textColor;
};

constexpr const char* kCalmMask = "userstate/call_check_mask.png";
constexpr const char* kRaiseMask = "userstate/raise_mask.png";
constexpr Rgb kCalmColor{0, 201, 236};
constexpr Rgb kRaiseColor{255, 169, 32};

constexpr StateLook kStateLooks[] = {
    {HandState::Folded, "str_user_fold", "userstate/fold_mask.png", {142, 142, 142}},
    {HandState::Called, "str_user_goon", kCalmMask, kCalmColor},
    {HandState::Checked, "str_user_look", kCalmMask, kCalmColor},
    {HandState::Raised, "str_user_add", kRaiseMask, kRaiseColor},
    {HandState::AllIn, "str_user_allin", "userstate/allin_mask.png", {255, 114, 44}},
    {HandState::BigBlind, "str_user_bigblind", kRaiseMask, kRaiseColor},
    {HandState::SmallBlind, "str_user_smallblind", kCalmMask, kCalmColor},
};

/// The mask dims after a while, so that the face shows clearly again.
constexpr float kMaskHoldSeconds = 3;
constexpr float kMaskDimSeconds = 1;
constexpr std::uint8_t kDimmedOpacity = 128;

// Above the two all-in marks, which showAllIn adds at 1 and 2.
constexpr int kWordZOrder = 3;
constexpr float kWordFontSize = 20;
constexpr float kWordMaxWidth = 104;
constexpr Size kTagMargin{24, 8};
constexpr float kTagDrop = 4;
constexpr Rgb kWordColor{12, 16, 26};

constexpr const char* kStillMark = "ALLIN1";
constexpr const char* kTurningMark = "ALLIN2";
constexpr float kMarkScale = 1.3888888f;
constexpr float kMarkTurnSeconds = 2.2f;
constexpr int kFlagFrames = 10;
constexpr float kFlagFrameSeconds = 0.1f;

constexpr Size kOwnCountdownMargin{18, 18};
constexpr Size kOtherCountdownMargin{14, 14};

// The name matters: RemoveAllInAnim finds the marks by it, and UpdateAllInFlag looks for the still
// one. With kMarkScale a mark on a mask 72 wide shows about 100 wide.
Sprite* addMark(Node* mask, const char* name, const char* frame, int zOrder)
{
    Sprite* const mark = Sprite::create();
    mark->setFrame(frame);
    mark->setName(name);
    mark->setContentSize(mask->getContentSize());
    mark->setScale(kMarkScale);
    mark->setPosition(mask->getContentSize().center());
    mask->addChild(mark, zOrder);
    return mark;
}

Animation flagAnimation()
{
    Animation flames{.frames = {}, .secondsPerFrame = kFlagFrameSeconds, .restoresFrame = true};
    // Counts from allin_01.png to allin_10.png, so that one run lasts a second.
    for (int frame = 1; frame <= kFlagFrames; ++frame)
        flames.frames.push_back(tableFrame(g_allinanim_pin, fmt::format("allin_{:02}.png", frame)));
    return flames;
}

} // namespace

void CUserPanel::UpdateStateImage(HandState state)
{
    // Image, label and tag are made together, so the other two exist whenever m_stateImage does.
    if (!m_stateImage) {
        m_stateImage = Sprite::create();
        m_stateImage->setName("StateImage");
        m_seatBtn->addChild(m_stateImage, seatLayer::kState);
        m_stateLabel = Label::create();
        m_stateLabel->setBold(true);
        m_stateLabel->setFontSize(kWordFontSize);
        m_stateLabel->setFitWidth(kWordMaxWidth);
        m_stateLabel->setColor(kWordColor);
        m_stateTag = roomLayout().image("StateTag", nullptr);
        m_stateImage->addChild(m_stateTag, kWordZOrder);
        m_stateTag->addChild(m_stateLabel);
    }
    const StateLook* const look = std::ranges::find(kStateLooks, state, &StateLook::state);
    // For a state that is not in the table `look` is the end pointer and must not be read, hence
    // the return below.
    m_stateImage->setVisible(look != std::end(kStateLooks));
    if (!m_stateImage->isVisible())
        return;

    m_stateImage->setFrame(look->mask);
    m_stateImage->setContentSize(m_seatBtn->getContentSize());
    m_stateImage->setPosition(m_seatBtn->getContentSize().center());
    // A fade left over from the last state would dim the new mask too early.
    m_stateImage->stopAllActions();
    m_stateImage->setOpacity(kOpaque);
    m_stateImage->runAction(act::sequence(act::delay(kMaskHoldSeconds), act::fadeTo(kMaskDimSeconds, kDimmedOpacity)));
    showStateWord(LocalizedIt(look->textKey), look->textColor);

    // Drops the marks of an earlier all-in, so that a repeated one does not double them and
    // another state does not keep them.
    RemoveAllInAnim();
    if (state == HandState::AllIn)
        showAllIn();
}

/// The word stands on a coloured tag at the head's top edge, clear of the face.
void CUserPanel::showStateWord(const std::string& word, Rgb color)
{
    m_stateLabel->setText(word);
    // The height comes from the font size and not from the label, so all tags are equally high: a
    // word 60 wide gets a tag of 84 by 28.
    m_stateTag->setContentSize(Size{m_stateLabel->getContentSize().width, kWordFontSize} + kTagMargin);
    m_stateTag->setColor(color);
    m_stateLabel->setPosition(m_stateTag->getContentSize().center());

    const Size head = m_stateImage->getContentSize();
    m_stateTag->setPosition(head.width / 2, head.height - kTagDrop);
    // Undoes the place's scale as snapToPlace does, which could not do it before the tag was made.
    m_stateTag->setScale(1 / placeScale());
}

void CUserPanel::showAllIn()
{
    // The marks have to be in place before UpdateAllInFlag runs below, because it shows the flag
    // only if it finds the still one.
    addMark(m_stateImage, kStillMark, "userstate/ALLIN_1.png", 1);
    addMark(m_stateImage, kTurningMark, "userstate/ALLIN_2.png", 2)
        ->runAction(act::forever(act::rotateBy(kMarkTurnSeconds, 360)));

    if (!m_allInFlag)
        m_allInFlag = roomLayout().sprite("AllInSprite" + std::to_string(place()), m_rootNode);
    m_allInFlag->stopAllActions();
    m_allInFlag->runAction(act::animate(flagAnimation()));
    UpdateAllInFlag();
}

void CUserPanel::HideStateImage()
{
    if (m_stateImage)
        m_stateImage->setVisible(false);
    RemoveAllInAnim();
    HideAllInFlag();
}

// Takes away only the marks; the mask and the flag are left as they are.
void CUserPanel::RemoveAllInAnim()
{
    if (!m_stateImage)
        return;
    m_stateImage->removeChildByName(kStillMark);
    m_stateImage->removeChildByName(kTurningMark);
}

void CUserPanel::HideAllInFlag()
{
    if (m_allInFlag)
        m_allInFlag->setVisible(false);
}

void CUserPanel::UpdateAllInFlag()
{
    if (!m_allInFlag)
        return;
    // Looked up anew, since the seat may have turned to another place after the flag was made; at
    // place 4 it stands at "AllInSprite4".
    m_allInFlag->setPosition(roomLayout().position("AllInSprite" + std::to_string(place())));
    // The still mark serves as the sign of an all-in. m_stateImage cannot be null here, as the
    // flag is made only after it.
    m_allInFlag->setVisible(m_stateImage->isVisible() && m_stateImage->getChildByName(kStillMark));
}

void CUserPanel::AddTimerCounter(int seconds, float elapsed)
{
    if (!m_waitingAnim) {
        m_waitingAnim = CWaitingAnim::create();
        m_seatBtn->addChild(m_waitingAnim, seatLayer::kCountdown);
    }
    // The last action gives way to the countdown, so the two are not shown over each other.
    HideStateImage();
    const Size head = m_seatBtn->getContentSize();
    // Sized at each start, because the button's size follows its picture: a head 100 wide gets 118
    // for the local player and 114 for the others.
    m_waitingAnim->setContentSize(head + (GetPlayer()->isMyself() ? kOwnCountdownMargin : kOtherCountdownMargin));
    m_waitingAnim->setWarns(GetPlayer()->isMyself());
    m_waitingAnim->setPosition(head.center());
    m_waitingAnim->PlayCounter(static_cast<float>(seconds), elapsed);
}

void CUserPanel::DelTimerCounter()
{
    // Null until the seat's first countdown; afterwards the node is only hidden and serves again.
    if (m_waitingAnim)
        m_waitingAnim->HideCounter();
}
