#include "popups/room/RoomChatBubble.h"

#include "engine/Engine.h"
#include "popups/room/ChatRules.h"
#include "ui/layout/Display.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

struct Look {
    const char* frame;
    Rgb ink;
};
constexpr Look kPlain{"RoomMenu/chat_bubble2.png", {150, 60, 0}};
/// For a text that starts with "@".
constexpr Look kAddressed{"RoomMenu/chat_bubble1.png", {29, 80, 173}};

constexpr Rect kStretchingPart{{40, 30}, {5, 20}};
constexpr Size kLeastSize{70, 74};
constexpr Size kPadding{30, 40};
constexpr float kTailHeight = 16;
constexpr float kFontSize = 26;
constexpr float kLineWidth = 220;

} // namespace

bool CRoomChatBubble::init(const std::string& text, int side)
{
    setName("ChatBubble");
    m_text = chat::shownText(text);
    m_side = side;
    return true;
}

void CRoomChatBubble::show(Node* parent, int x, int y)
{
    setPosition(Vec2{x, y});
    parent->addChild(this);

    const Look& look = m_text.starts_with('@') ? kAddressed : kPlain;
    NineSlice* const background = NineSlice::createWithFrame(look.frame);
    if (!background)
        return;

    Label* const label = Label::create(m_text, kFontSize);
    label->setColor(look.ink);
    if (label->getContentSize().width > kLineWidth)
        label->setDimensions({kLineWidth, 0});

    const Size text = label->getContentSize();
    const Size size{std::max(kLeastSize.width, std::floor(text.width + kPadding.width)),
                    std::max(kLeastSize.height, std::floor(text.height + kPadding.height))};
    const float direction = m_side == kOpensRight ? 1 : -1;
    const float middle = direction * size.width / 2;

    background->setScaleX(direction);
    background->setCapInsets(kStretchingPart);
    background->setContentSize(size);
    background->setPosition(middle, size.height / 2 - kTailHeight);
    addChild(background);
    label->setPosition(middle, std::floor((size.height - kTailHeight) / 2 - 3));
    addChild(label);

    // Above the far seats there is room for one line only, so a taller bubble sinks over its speaker.
    const float overflow = background->getWorldBounds().top() - g_display.pixelHeight;
    if (overflow > 0)
        setPositionY(getPosition().y - overflow);
}
