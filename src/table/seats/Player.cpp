/*
 * Sets up a seat, ties it to a user record and shows what its player does: his state, folds, chat
 * and the pointer over his head. Nearly everything on screen hangs on GetPhyID(), which reads the
 * place from the current user record, so a change of record must carry the place along. init()
 * builds the panel, and InitChipCounter() must follow before folding or the pointer can use the
 * felt nodes.
 */
#include "table/seats/Player.h"

#include "app/UserData.h"
#include "popups/room/RoomChatBubble.h"
#include "table/cards/FoldAnim.h"
#include "table/cards/SeqAnimationManager.h"
#include "table/cards/ShowDealCardAnim.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Counter.h"
#include "table/seats/RoomLayout.h"
#include "table/seats/SeatLayers.h"
#include "table/seats/UserPanel.h"
#include "ui/Screen.h"

using namespace engine;

std::map<int, CPlayer*> g_globalPlayer;

namespace {

constexpr float kChatSeconds = 5;

/// Where the tip of a speech bubble points, seen from the seat. The upper seats have no room above their heads.
Vec2 chatOffset(int place, bool mine)
{
    const int x = place < kBottomPlace ? 8 : -8;
    if (place <= 2 || place >= 8)
        return {x, 8};
    return {x, mine && place == kBottomPlace ? 68 : 48};
}

} // namespace

// Defined here and not in the header, because the unique_ptr members hold types that the header
// only declares.
CPlayer::CPlayer() = default;

CPlayer::~CPlayer()
{
    // Erases by value and not by key, so a newer seat that was registered under the same place
    // keeps its entry.
    std::erase_if(g_globalPlayer, [this](const auto& entry) { return entry.second == this; });
    // The reveal works on cards inside the table node, so it has to go first.
    m_showDealCardAnim.reset();
    // The felt node hangs under the table scene and not under this seat, so it would outlive the
    // seat. It is null if InitChipCounter() never ran.
    if (m_tableNode)
        m_tableNode->removeFromParent();
}

bool CPlayer::init(int place)
{
    // The record and its seat number come first, since the panel is handed pointers to the record
    // and the hand state. The seat enters g_globalPlayer only once the panel exists.
    m_ownRecord = std::make_unique<CUserData>();
    m_ownRecord->setSeatId(place);
    SetServerSeatID(place);
    m_panel = CUserPanel::create(place, m_ownRecord.get(), &m_gameData);
    if (!m_panel)
        return false;
    addChild(m_panel, seatLayer::kPanel);
    g_globalPlayer[place] = this;
    return true;
}

void CPlayer::InitChipCounter(Node* tableScene)
{
    m_tableNode = roomLayout().node("TableNode", tableScene);
    m_tableNode->setZOrder(seatLayer::kFelt);
    m_chipPosNode = roomLayout().node("ChipPosNode", m_tableNode);
    m_chipPosNode->setZOrder(seatLayer::kBet);
    m_counter = CCounter::create(0, 0, false);
    m_counter->setPosition(GetHeaderPos());
    m_chipPosNode->addChild(m_counter, seatLayer::kBetChips);
}

// While the seat is the local player's, m_ownRecord is null, so code should come through here and
// not use the member.
CUserData* CPlayer::GetUserData() const
{
    return m_isMyself ? g_MyUserData : m_ownRecord.get();
}

void CPlayer::SetServerSeatID(int id)
{
    m_gameData.SetServerSeatID(id);
    // Scripts find a player by the number that the server knows him by.
    setName("Player" + std::to_string(id));
}

int CPlayer::GetPhyID() const
{
    return GetUserData()->GetSeatID();
}

CGameRoom* CPlayer::getRoom() const
{
    // The cast holds only while the seat is a direct child of the table scene, so this cannot be
    // used before it is added there.
    return static_cast<CGameRoom*>(getParent());
}

Vec2 CPlayer::GetHeaderPos() const
{
    // The place indexes the table unchecked, so the record must hold a valid one.
    return CRoomConfig::m_seatPos[GetPhyID()];
}

float CPlayer::placeScale() const
{
    return g_RoomConfig.m_seatScale[GetPhyID()];
}

void CPlayer::SetMyselfData(bool mine)
{
    // Also protects the record: a repeated call with false would otherwise replace it with an
    // empty one.
    if (mine == m_isMyself)
        return;
    // Read before the flag changes, because GetPhyID() then looks at the other record. A seat at
    // place 3 thus writes 3 into the record it switches to.
    const int place = GetPhyID();
    m_isMyself = mine;
    m_ownRecord = mine ? nullptr : std::make_unique<CUserData>();
    GetUserData()->setSeatId(place);
    // The panel still points at the previous record, which is gone if it was the seat's own, so it
    // must be rebound before it is used again.
    m_panel->SetUserData(GetUserData());
}

void CPlayer::updateState()
{
    m_panel->UpdateStateImage(m_gameData.getState());
    m_panel->UpdateUserName();
    if (m_isMyself)
        getRoom()->UpdateMyViewCardType();
}

void CPlayer::UpdateUserStateImg(PlayerAction action)
{
    // An action that maps to Waiting leaves the stored state as it was.
    if (const HandState state = CZelcoMain::CoverServerState(action); state != HandState::Waiting)
        m_gameData.setState(state);
    if (action == PlayerAction::Fold && m_isMyself) {
        m_gameData.setChipinBtnState(ButtonSet::None);
        m_gameData.SetIsPlaying(false);
    }
    // Passes on the stored bet, so the hand state must already hold the amount of this action.
    if (action == PlayerAction::Call || action == PlayerAction::Raise)
        getRoom()->setLastRaise(m_gameData.getChipinMoney());
    m_panel->UpdateStateImage(m_gameData.getState());
}

void CPlayer::showFold()
{
    updateState();
    // One animation serves every fold of the seat. It is given the place each time, because the
    // seat may have moved since the last one.
    if (m_foldAnim) {
        m_foldAnim->ResetFoldAnim(GetPhyID());
    } else {
        m_foldAnim = CFoldAnim::create(GetPhyID());
        m_tableNode->addChild(m_foldAnim, seatLayer::kFoldedCards);
    }
    g_pAnimationMgr->addAnim(m_foldAnim);
    SeatFoldAnim(true);
}

void CPlayer::UserChat(const std::string& text)
{
    // The bubble may already have removed itself when its time ran out; otherwise the new one
    // replaces it at once.
    if (m_chatBubble)
        m_chatBubble->removeFromParent();

    const int place = GetPhyID();
    const Vec2 tip = GetHeaderPos() + chatOffset(place, m_isMyself);
    const auto side = place < kBottomPlace ? CRoomChatBubble::kOpensLeft : CRoomChatBubble::kOpensRight;
    CRoomChatBubble* const bubble = CRoomChatBubble::create(text, side);
    bubble->show(getRoom()->GetTableUpdateNode(), static_cast<int>(tip.x), static_cast<int>(tip.y));
    bubble->setZOrder(seatLayer::kChatBubble);
    bubble->runAction(act::sequence(act::delay(kChatSeconds), act::removeSelf()));
    m_chatBubble = bubble;
}

void CPlayer::PlayPointerAnim()
{
    constexpr int kBobs = 3;
    constexpr float kBobSeconds = 0.3f;
    constexpr Vec2 kBob{0, 10};

    // Built on first use. The layout position is kept before anything shifts it, as each later run
    // is computed from it.
    if (!m_pointer) {
        m_pointer = roomLayout().sprite("SeatPointer", m_chipPosNode);
        m_pointerHome = m_pointer->getPosition();
    }
    // A run cut short would otherwise go on moving the pointer from its new position.
    m_pointer->stopAllActions();
    // The layout has it over the bottom place, which tables of an even size do not use.
    m_pointer->setPosition(m_pointerHome + GetHeaderPos() - CRoomConfig::m_seatPos[kBottomPlace]);
    m_pointer->setVisible(true);
    // Each bob returns to where it began, so repeats do not drift. Three bobs of 0.6 seconds take
    // 1.8 seconds, then the pointer hides.
    const ActionRef bob = act::sequence(act::moveBy(kBobSeconds, kBob), act::moveBy(kBobSeconds, -kBob));
    m_pointer->runAction(act::sequence(act::repeat(kBobs, bob), act::hide()));
}

void CPlayer::HidePointer()
{
    if (!m_pointer)
        return;
    m_pointer->stopAllActions();
    m_pointer->setVisible(false);
}
