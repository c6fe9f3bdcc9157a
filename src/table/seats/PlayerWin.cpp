#include "table/seats/Player.h"

#include "table/cards/WinAnim.h"
#include "table/scene/HandNames.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/RoomLayout.h"
#include "table/seats/SeatLayers.h"
#include "table/seats/UserPanel.h"
#include "ui/Screen.h"
#include "ui/layout/FrameTables.h"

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

/// In the flat view the two top seats touch the edge of any screen but a tall one.
bool hasRoomAbove(int place)
{
    const bool isTopPlace = place == 1 || place == kPlaceCount;
    return !isTopPlace || !CZelcoMain::instance()->isFlatView() || g_display.aspectBelow1_4;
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
    const float rise = hasRoomAbove(GetPhyID()) ? kHandNameRise * placeScale() : -kHandNameDropAtTop;
    m_winTypeBG->stopAllActions();
    m_winTypeBG->setPosition(kHandNameStart);
    m_winTypeBG->setScale(placeScale());
    m_winTypeBG->runAction(act::sequence(act::moveTo(kHandNameFlightSeconds, head),
                                         act::moveTo(kHandNameSettleSeconds, head + Vec2{0, rise})));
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
