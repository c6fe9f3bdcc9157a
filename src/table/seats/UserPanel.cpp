/*
 * Builds the seat's button and plate from the layout and switches them between an occupied and an
 * empty look. Both looks go through setPicture, which also clears the state image; the occupied
 * one then fills in name, stack and head from the two records. The place is read from m_userData,
 * and position and scale are looked up by it, so snapToPlace can be run again after the place has
 * changed. A finished tap leads to the room's info board or to the buy-in.
 */
#include "table/seats/UserPanel.h"

#include "app/UserData.h"
#include "popups/room/RoomBuyInPop.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Player.h"
#include "table/seats/RoomLayout.h"
#include "table/seats/SeatLayers.h"
#include "ui/Screen.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/UserHeader.h"

using namespace engine;

namespace {

constexpr const char* kChairPicture = "RoomPlayer/seatdown.png";
constexpr int kNameLength = 10;
/// What the head leaves uncovered of the seat's picture.
constexpr Size kHeadRim{7, 7};

constexpr float kFoldedScale = 0.88f;
constexpr float kFoldSeconds = 0.4f;
constexpr Rgb kPressedTint{178, 178, 178};
constexpr float kPressedGrowth = 0.1f;
constexpr float kPressSeconds = 0.1f;
constexpr float kAwardFadeSeconds = 0.48f;

bool mayTakeSeat()
{
    // Until the table has told its seats and its stakes, a seat that looks free may be taken, and no buy-in is known.
    const UserStatus_t status = g_RoomConfig.GetTexasStatus();
    return !g_RoomConfig.GetIsFirstEnterRoom() && !g_RoomConfig.m_isSeated && status != UserStatus_t::Waiting &&
           status != UserStatus_t::Playing;
}

} // namespace

// The user record must already hold its seat id: initView ends in StandUp, which places the button
// by that id and not by `place`.
bool CUserPanel::init(int place, CUserData* user, CGameData* game)
{
    m_userData = user;
    m_gameData = game;
    initView(place);
    return true;
}

void CUserPanel::initView(int place)
{
    const LayoutFile layout = roomLayout();
    m_rootNode = layout.node("TableNode", this);
    // The place is appended to "Seat1", so place 3 looks up "Seat13".
    m_seatBtn = layout.button(
        "Seat1" + std::to_string(place), [this](Widget*, TouchEvent event) { OnSeatTouchCallBack(event); },
        layout.node("SeatNode", m_rootNode));
    m_seatBtn->setSizedByPicture(true);
    m_infoBG = layout.sprite("SeatLabelBG6", m_seatBtn);
    m_infoBG->setZOrder(seatLayer::kPlate);
    m_nameLabel = layout.label("SeatLabelText61", m_infoBG);
    m_moneyLabel = layout.label("SeatLabelText62", m_infoBG);
    StandUp();
}

CPlayer* CUserPanel::GetPlayer() const
{
    // The cast is unchecked, so this holds only while the panel is a child of a CPlayer.
    return static_cast<CPlayer*>(getParent());
}

CGameRoom* CUserPanel::getRoom() const
{
    return GetPlayer()->getRoom();
}

// Read from the record each time, because turning the table rewrites the seat id there.
int CUserPanel::place() const
{
    return m_userData->GetSeatID();
}

float CUserPanel::placeScale() const
{
    return g_RoomConfig.m_seatScale[place()];
}

float CUserPanel::restingScale() const
{
    // At a place scale of 0.5 a folded seat rests at 0.5 * 0.88 = 0.44.
    return placeScale() * (m_isShrunk ? kFoldedScale : 1);
}

Vec2 CUserPanel::GetPosHeader() const
{
    return m_seatBtn->getPosition();
}

Size CUserPanel::GetHeaderSize() const
{
    // Uses the place's scale and not the button's current one, so a fold or a press does not
    // change the result.
    return m_seatBtn->getContentSize() * placeScale();
}

void CUserPanel::snapToPlace()
{
    m_seatBtn->setPosition(CRoomConfig::m_seatPos[place()]);
    m_seatBtn->setScale(restingScale());
    // The plate and the tag keep their size at the far seats, where they would be too small to read.
    m_infoBG->setScale(1 / placeScale());
    if (m_stateTag)
        m_stateTag->setScale(1 / placeScale());
}

void CUserPanel::SitDown()
{
    showOccupied("RoomPlayer/other_bg.png");
}

void CUserPanel::SitDownMyself()
{
    showOccupied("RoomPlayer/myself_com_bg.png");
}

void CUserPanel::StandUp()
{
    showEmpty(kChairPicture);
}

void CUserPanel::InvateFriend()
{
    showEmpty("RoomPlayer/img_invite.png");
}

// The picture comes first: the button takes its size from it, and AddCircleHeader measures the
// head by that size.
void CUserPanel::showOccupied(std::string_view picture)
{
    m_isEmptySeat = false;
    setPicture(picture);
    UpdateUserName();
    UpdateUserSeatMoney();
    ShowUserInfo();
    AddCircleHeader();
}

void CUserPanel::showEmpty(std::string_view picture)
{
    m_isEmptySeat = true;
    // Cleared before snapToPlace, which would otherwise leave the empty chair at the folded scale.
    m_isShrunk = false;
    setPicture(picture);
    HideUserInfo();
    RemoveCirHeader();
    // During a move the running actions set the position, and MoveCallBack snaps the seat when
    // they end.
    if (!m_isMoving)
        snapToPlace();
}

void CUserPanel::setPicture(std::string_view picture)
{
    setButtonFrame(m_seatBtn, picture);
    // The new picture may have another width, so the plate has to be centred again.
    UpdateUserInfoX();
    HideStateImage();
}

void CUserPanel::AddCircleHeader()
{
    // Sitting down twice must not leave two heads on the button.
    RemoveCirHeader();
    const Size size = m_seatBtn->getContentSize();
    m_header = CreateUserHeader(m_userData, size.center(), size - kHeadRim, m_seatBtn);
    if (m_header)
        m_header->setZOrder(seatLayer::kHead);
}

void CUserPanel::RemoveCirHeader()
{
    m_seatBtn->removeChild(std::exchange(m_header, nullptr));
}

void CUserPanel::UpdateUserName()
{
    UpdateUserNameText(getSubName(m_userData->getNickName(), kNameLength));
}

void CUserPanel::UpdateUserNameText(const std::string& text)
{
    m_nameLabel->setText(text);
}

void CUserPanel::UpdateUserSeatMoney()
{
    UpdateUserSeatMoneyManual(m_gameData->getSeatMoney());
}

void CUserPanel::UpdateUserSeatMoneyManual(int amount)
{
    m_moneyLabel->setText(wtoformatNumber_label(amount));
}

void CUserPanel::UpdateUserInfoX()
{
    m_infoBG->setPositionX(m_seatBtn->getContentSize().center().x);
}

void CUserPanel::ShowUserInfo()
{
    m_infoBG->setVisible(true);
}

void CUserPanel::HideUserInfo()
{
    m_infoBG->setVisible(false);
}

void CUserPanel::SeatFoldAnim(bool animate)
{
    // Set before the scale is worked out, since restingScale() reads it.
    m_isShrunk = true;
    // The animation starts from the unfolded scale, even if the seat was already small.
    m_seatBtn->setScale(animate ? placeScale() : restingScale());
    if (animate)
        scaleToRest(kFoldSeconds);
}

void CUserPanel::SeatRecoverSize()
{
    m_isShrunk = false;
    m_seatBtn->setScale(restingScale());
}

// The target of scaleTo is fixed when the action is made, so the closing call asks restingScale()
// again and sets what is right by then.
void CUserPanel::scaleToRest(float seconds)
{
    // The seat may change its place, or be dealt in again, on the way.
    m_seatBtn->runAction(act::sequence(act::scaleTo(seconds, restingScale()),
                                       act::call([this] { m_seatBtn->setScale(restingScale()); })));
}

void CUserPanel::AddAssignPoolInfo(const std::string& text)
{
    DeleteAssignPoolInfo();
    const std::string stem = GetPlayer()->isMyself() ? "MyWinUserInfo" : "WinUserInfo";
    m_assignInfo = roomLayout().sprite(stem + "BG", m_seatBtn);
    roomLayout().label(stem + "Text", text, m_assignInfo);

    // The layout's y is meant for the seat button, so the spot is worked out there and handed over
    // in world coordinates; CPlayer then turns it into those of m_tableNode.
    const Vec2 underHead{m_seatBtn->getContentSize().center().x, m_assignInfo->getPosition().y};
    GetPlayer()->AddAssignPoolInfoTabelNode(m_assignInfo, m_seatBtn->toWorld(underHead));
    // Lets the text fade in together with its background.
    m_assignInfo->setCascadeOpacity(true);
    m_assignInfo->setOpacity(0);
    m_assignInfo->runAction(act::fadeIn(kAwardFadeSeconds));
}

void CUserPanel::DeleteAssignPoolInfo()
{
    // The local Ref keeps the node alive during the removal, when m_assignInfo is already empty.
    // The node asks its own parent, because the award hangs on the table node and not on this
    // panel.
    if (const Ref<Node> info = std::exchange(m_assignInfo, nullptr))
        info->removeFromParent();
}

void CUserPanel::OnSeatTouchCallBack(TouchEvent event)
{
    // Without this a small slide of the finger would count as a release and undo the pressed look.
    if (event == TouchEvent::Moved)
        return;
    showPressed(event == TouchEvent::Began);
    if (event != TouchEvent::Ended)
        return;

    playSound(Sound::Click);
    if (!m_isEmptySeat)
        getRoom()->ShowUserInfoBoard(GetPlayer());
    else if (mayTakeSeat())
        CRoomBuyInPop::openForSeat(m_gameData->GetServerSeatID());
}

void CUserPanel::showPressed(bool pressed)
{
    // The state image and the head may be null: the one is made at the first state, the other is
    // there only while the seat is taken.
    for (Node* const part : std::initializer_list<Node*>{m_seatBtn, m_stateImage, m_header}) {
        if (part)
            part->setColor(pressed ? kPressedTint : kWhite);
    }
    // The growth is added, not multiplied: a seat resting at 0.44 goes to 0.54, and one at 1 to
    // 1.1.
    if (pressed)
        m_seatBtn->runAction(act::scaleTo(kPressSeconds, restingScale() + kPressedGrowth));
    else
        scaleToRest(kPressSeconds);
}
