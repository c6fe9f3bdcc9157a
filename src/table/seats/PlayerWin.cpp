#include "table/seats/Player.h"

#include "engine/scene/Director.h"
#include "table/cards/WinAnim.h"
#include "table/scene/HandNames.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/RoomLayout.h"
#include "table/seats/SeatLayers.h"
#include "table/seats/UserPanel.h"
#include "ui/Screen.h"
#include "ui/layout/FrameTables.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kOwnHaloScale = 1.3304348f;
constexpr float kOtherHaloScale = 1.02f;
constexpr float kOwnWinEffectScale = 1.28f;
/// The winner's light runs round the head at this many times its size.
constexpr float kWinRingFit = 1.13f;

/// The hand's name starts under the board, flies to the head and settles above it.
constexpr Vec2 kHandNameStart{0, -48};
constexpr float kHandNameFlightSeconds = 0.68f;
constexpr float kHandNameSettleSeconds = 0.38f;
constexpr float kHandNameRise = 92;
constexpr float kHandNameDropAtTop = 14;
/// What is kept free between the hand's name and the edge of the window.
constexpr float kHandNameEdgeRoom = 8;

/// Where the hand's name of size `name` settles for a head: above it, or just under its middle where the window has no
/// room above for the whole name, as over the top seats of a flat table on any screen but a tall one. Never outside
/// the window.
Vec2 handNameSpot(Vec2 head, float rise, Size name, const Rect& window)
{
    const Vec2 least{window.x + kHandNameEdgeRoom + name.width / 2, window.y + kHandNameEdgeRoom + name.height / 2};
    const Vec2 most{window.right() - kHandNameEdgeRoom - name.width / 2,
                    window.top() - kHandNameEdgeRoom - name.height / 2};
    Vec2 spot = head + Vec2{0, rise};
    if (spot.y > most.y)
        spot.y = head.y - kHandNameDropAtTop;
    return {std::clamp(spot.x, least.x, std::max(least.x, most.x)),
            std::clamp(spot.y, least.y, std::max(least.y, most.y))};
}

void hide(Node* node)
{
    if (node)
        node->setVisible(false);
}

} // namespace

void CPlayer::initAssignHalo()
{
    if (m_assignHalo1)
        return;
    m_assignHalo1 = Sprite::create();
    m_assignHalo1->setFrame(tableFrame(g_assign_pin, "assign_01.png"));
    m_assignHalo1->setName("AssignHalo");
    m_assignHalo2 = Sprite::create();
    m_assignHalo2->setFrame("RoomSprite/assign_halo.png");
    m_tableNode->addChild(m_assignHalo1, seatLayer::kHalos);
    m_tableNode->addChild(m_assignHalo2, seatLayer::kHalos + 1);
    hiddenAssignHalo();
}

Sprite* CPlayer::getAssignHaloRes1()
{
    initAssignHalo();
    ResetAssignHaloPos(m_assignHalo1);
    return m_assignHalo1;
}

Sprite* CPlayer::getAssignHaloRes2()
{
    initAssignHalo();
    ResetAssignHaloPos(m_assignHalo2);
    return m_assignHalo2;
}

void CPlayer::ResetAssignHaloPos(Sprite* halo)
{
    halo->setPosition(GetHeaderPos());
    halo->setScale(placeScale() * (m_isMyself ? kOwnHaloScale : kOtherHaloScale));
}

void CPlayer::hiddenAssignHalo()
{
    hide(m_assignHalo1);
    hide(m_assignHalo2);
}

void CPlayer::PlayWinAnim()
{
    ClearWinAnim();
    const float scale = m_isMyself ? kOwnWinEffectScale : placeScale();
    m_winAnim = CWinAnim::create();
    m_winAnim->setContentSizeWin(m_panel->GetHeaderSize() * (kWinRingFit / scale));
    m_winAnim->setScale(scale);
    m_winAnim->setDelegate([this] { ClearWinAnim(); });
    m_tableNode->addChild(m_winAnim, seatLayer::kWinEffect);
    UpdateWinAnimPos();
    m_winAnim->Play();
}

void CPlayer::ClearWinAnim()
{
    m_tableNode->removeChild(std::exchange(m_winAnim, nullptr));
}

void CPlayer::UpdateWinAnimPos()
{
    if (!m_winAnim)
        return;
    m_winAnim->setPosition(m_panel->GetPosHeader());
    m_winAnim->setVisible(true);
}

void CPlayer::ShowWinTypeFont(int handType)
{
    const std::string name = GetTexasWinType(handType);
    if (name.empty())
        return;
    if (!m_winTypeBG) {
        m_winTypeBG = roomLayout().sprite("CardTypeBG", m_tableNode);
        m_winTypeBG->setZOrder(seatLayer::kHandName);
        m_winTypeLabel = roomLayout().label("CardTypeFont", m_winTypeBG);
    }
    m_winTypeLabel->setText(name);
    UpdateWinTypePos();
}

void CPlayer::UpdateWinTypePos()
{
    if (!m_winTypeBG)
        return;
    m_winTypeBG->setVisible(true);
    ResetWinTypePos();
}

void CPlayer::ResetWinTypePos()
{
    const Vec2 head = m_panel->GetPosHeader();
    const float scale = placeScale();
    // The window as the table sees it: the table may be wider or taller than the design.
    const Size visible = Director::instance().getVisibleSize();
    const Vec2 windowStart = m_tableNode->toLocal({});
    const Vec2 windowEnd = m_tableNode->toLocal({visible.width, visible.height});
    const Rect window{windowStart, Size{windowEnd.x - windowStart.x, windowEnd.y - windowStart.y}};
    const Vec2 spot = handNameSpot(head, kHandNameRise * scale, m_winTypeBG->getContentSize() * scale, window);
    m_winTypeBG->stopAllActions();
    m_winTypeBG->setPosition(kHandNameStart);
    m_winTypeBG->setScale(scale);
    m_winTypeBG->runAction(
        act::sequence(act::moveTo(kHandNameFlightSeconds, head), act::moveTo(kHandNameSettleSeconds, spot)));
}

void CPlayer::HideWinTypeFont()
{
    hide(m_winTypeBG);
}

void CPlayer::HideWinThings()
{
    hide(m_winAnim);
    HideWinTypeFont();
}
