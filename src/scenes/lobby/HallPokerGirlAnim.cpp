/*
 * Animates the hostess by laying short-lived sprites over her picture and by filling her speech
 * bubble. The face methods each describe an overlay and its frames, and play turns these into a
 * sprite that removes itself at the end. Blinking differs in that it schedules its own next run.
 * showGirlChat takes the next saying for the touch, has bubbleFor size the bubble, and hides it
 * again after a delay.
 */
#include "scenes/lobby/HallPokerGirlAnim.h"

#include "app/Localized.h"
#include "engine/Engine.h"
#include "scenes/lobby/LobbyRules.h"
#include "support/Random.h"
#include "ui/layout/Display.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kBodySayings = 6;
constexpr int kChestSayings = 4;
constexpr float kFontSize = 20;
constexpr float kChatSeconds = 5;
/// What the bubble's edges and its tail take from the room for the text.
constexpr Size kBubbleFrame{20, 28};

constexpr const char* kBlank = "Image/blank.png";
constexpr float kBlinkSeconds = 0.3f;
constexpr float kBlinkHold = 0.15f;

// Numbers start at 1, so a count of 4 reads the key with "1" to "4" appended.
std::vector<std::string> numberedTexts(const char* key, int count)
{
    std::vector<std::string> texts;
    for (int number = 1; number <= count; ++number)
        texts.push_back(LocalizedIt(key + std::to_string(number)));
    return texts;
}

Label* sayingLabel(const std::string& text)
{
    Label* const label = Label::create(text, kFontSize);
    label->setName("GirlChatText");
    label->setAlignment(HAlign::Center, VAlign::Center);
    return label;
}

/// A picture as large as the hostess's own, which is taller on a tablet.
std::string faceFile(const char* name)
{
    return fmt::format("hallGirlAnim/anim/{}{}.png", name, g_display.aspectBelow1_4 ? "_ipad" : "");
}

} // namespace

bool CHallPokerGirlAnim::init(Node* bubble, Node* picture)
{
    m_bubble = bubble;
    m_picture = picture;
    m_bodySayings.texts = numberedTexts("str_hallgirl_touchbody_say", kBodySayings);
    m_chestSayings.texts = numberedTexts("str_hallgirl_touchchest_say", kChestSayings);
    return true;
}

// The counter runs on and the remainder wraps it: four sayings give 0, 1, 2, 3 and then 0 again.
// The reference points into the member lists, which init fills.
const std::string& CHallPokerGirlAnim::getChatContent(Touched touched)
{
    Sayings& sayings = touched == Touched::Chest ? m_chestSayings : m_bodySayings;
    return sayings.texts[sayings.next++ % sayings.texts.size()];
}

void CHallPokerGirlAnim::showGirlChat(Touched touched)
{
    // Her greeting sets the length of a line, so each language has its own.
    const auto lineWidth = static_cast<int>(sayingLabel(m_bodySayings.texts.front())->getContentSize().width);
    Label* const label = sayingLabel(getChatContent(touched));
    // The label is still a single unwrapped line here, and bubbleFor works out the number of lines
    // from that width. Setting the dimensions below then makes it wrap.
    const BubbleShape shape = bubbleFor(label->getContentSize(), lineWidth);
    label->setDimensions({shape.size.width - kBubbleFrame.width, shape.size.height - kBubbleFrame.height});
    label->setPosition(shape.textPosition);

    m_bubble->setContentSize(shape.size);
    m_bubble->removeAllChildren();
    m_bubble->addChild(label);
    m_bubble->setVisible(true);
    // Cancels the hiding that an earlier saying has scheduled; otherwise it would close the bubble
    // before the new one has had its five seconds.
    m_bubble->stopAllActions();
    m_bubble->runAction(act::sequence(act::delay(kChatSeconds), act::hide()));
}

void CHallPokerGirlAnim::initMountAnim()
{
    const std::string half = faceFile("mouthHalf");
    const std::string open = faceFile("mouthOpen");
    const std::string closed = faceFile("mouthClose");
    // Ten frames in 1.2 seconds give 0.12 seconds each. The blank picture at either end lets her
    // own face show.
    play({"GirlMouth", 1, 1.2f}, {kBlank, half, open, half, closed, half, open, half, closed, kBlank});
}

void CHallPokerGirlAnim::initOneEyeAnim()
{
    const std::string open = faceFile("OneEyeOpen");
    play({"GirlWink", 2, 0.6f}, {kBlank, open, faceFile("OneEyeClose"), open, kBlank});
}

void CHallPokerGirlAnim::initRedFacAnim()
{
    // A single frame, so it stays for the full two seconds.
    play({"GirlBlush", 3, 2}, {faceFile("redFace")});
}

void CHallPokerGirlAnim::initGirlTwoEyesAnim()
{
    // Two frames of 0.15 seconds, the second held for another 0.15. play leaves a sprite at its
    // default position, so this one is moved to her eyes, which lie elsewhere on the tablet
    // picture.
    play({"GirlBlink", 5, kBlinkSeconds, kBlinkHold},
         {"hallGirlAnim/eye/girl_eye1.png", "hallGirlAnim/eye/girl_eye2.png"})
        ->setPosition(g_display.aspectBelow1_4 ? Vec2{171, 698} : Vec2{158, 462});
}

void CHallPokerGirlAnim::timerOutTwoEyes()
{
    initGirlTwoEyesAnim();
    // The pause includes the blink's own 0.45 seconds, so the next can't begin before this one
    // ends. A draw of 3 gives 3.45 seconds.
    const float pause = kBlinkSeconds + kBlinkHold + static_cast<float>(support::Random::between(1, 8));
    scheduleOnce("TimerTwoEyes", pause, [this](float) { timerOutTwoEyes(); });
}

// Shares the overlay's seconds out evenly among the files, which must not be empty. The returned
// sprite belongs to the picture and removes itself after its last frame, so use it at once and
// don't store it.
Node* CHallPokerGirlAnim::play(const Overlay& overlay, std::initializer_list<std::string> files)
{
    Animation animation{.secondsPerFrame = overlay.seconds / static_cast<float>(files.size())};
    for (const std::string& file : files)
        animation.addImage(file);

    Sprite* const sprite = Sprite::create();
    sprite->setName(overlay.name);
    sprite->setAnchorPoint({0, 0});
    sprite->runAction(act::sequence(act::animate(std::move(animation)), act::delay(overlay.hold), act::removeSelf()));
    // An overlay of the same name that is still running is replaced instead of doubled. This has
    // to precede addChild, or the search by name could find the new sprite.
    m_picture->removeChildByName(overlay.name);
    m_picture->addChild(sprite, overlay.zOrder);
    return sprite;
}
