#include "popups/room/RoomShowCardBoardEye.h"

#include "popups/PopupNames.h"
#include "table/cards/PokerCard.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr int kButtonZ = 10;
constexpr int kCardZ = 13;
constexpr int kEyeZ = 20;
constexpr Rgb kHiddenTint{178, 178, 178};

ShowCardChoice choiceOf(bool first, bool second)
{
    if (first)
        return second ? ShowCardChoice::Both : ShowCardChoice::First;
    return second ? ShowCardChoice::Second : ShowCardChoice::None;
}

} // namespace

bool CRoomShowCardBoardEye::init()
{
    setName(popupName::kShowCards);
    const LayoutFile layout = roomLayout();
    m_corner = layout.node("RightButtomNode", this);
    m_window = layout.image("ShowCardWindowNew", m_corner);
    closeOnTouchOutside(m_window);

    for (int index = 0; index < std::ssize(m_slots); ++index) {
        Slot& slot = m_slots[index];
        const auto toggle = onTap([this, &slot] { ProItemCallBack(slot); }, press::kPlain);
        slot.button = layout.button("ShowBoardCardNew" + std::to_string(index + 1), toggle, m_window);
        slot.button->setOpacity(0);
        slot.button->setZOrder(kButtonZ + index);
    }
    return true;
}

void CRoomShowCardBoardEye::close()
{
    DismissItCallBack(this);
}

void CRoomShowCardBoardEye::ShowCardView(short card1, short card2)
{
    m_slots[0].code = card1;
    m_slots[1].code = card2;
    m_slots[0].isChosen = g_RoomConfig.m_autoShowCard != ShowCardChoice::Second;
    m_slots[1].isChosen = g_RoomConfig.m_autoShowCard != ShowCardChoice::First;

    for (int index = 0; index < std::ssize(m_slots); ++index) {
        Slot& slot = m_slots[index];
        slot.card = CPokerCard::createCommonCard(slot.code);
        slot.card->setPosition(slot.button->getPosition());
        slot.card->setScale(slot.button->getScale());
        m_window->addChild(slot.card, kCardZ + index);
        slot.eye = roomLayout().image("ShowEyeLogo" + std::to_string(index + 1), m_window);
        slot.eye->setZOrder(kEyeZ);
    }
    ShowCardButton();
    DoSomeThing();
}

void CRoomShowCardBoardEye::ShowCardButton()
{
    const LayoutFile layout = roomLayout();
    m_showCardButton =
        layout.button("ShowCardBtnNew", onTap([this] { OnShowCardCallBack(); }, press::kPlain), m_corner);
    layout.caption("ShowCardFont", "str_show_hands_over", m_showCardButton);
}

void CRoomShowCardBoardEye::UpdateShowCardBtnStatus(bool highlighted)
{
    setButtonFrame(m_showCardButton, highlighted ? "BetbtnNew/greenhi.png" : "BetbtnNew/greennor.png");
    if (m_room)
        m_room->UpdateShowCardBtnStatus(highlighted);
}

void CRoomShowCardBoardEye::ProItemCallBack(Slot& slot)
{
    slot.isChosen = !slot.isChosen;
    DoSomeThing();
}

void CRoomShowCardBoardEye::OnShowCardCallBack()
{
    m_slots[0].isChosen = m_slots[1].isChosen = !isAnyChosen();
    DoSomeThing();
}

void CRoomShowCardBoardEye::DoSomeThing()
{
    g_RoomConfig.m_autoShowCard = choiceOf(m_slots[0].isChosen, m_slots[1].isChosen);
    for (const Slot& slot : m_slots) {
        slot.eye->setVisible(slot.isChosen);
        slot.card->setColor(slot.isChosen ? kWhite : kHiddenTint);
    }
    if (!isBetweenHands(g_RoomConfig.GetGameStatus()))
        return UpdateShowCardBtnStatus(isAnyChosen());

    // A single card goes in the first field, whichever it is.
    const auto& [first, second] = m_slots;
    const short shown1 = first.isChosen ? first.code : second.code;
    const short shown2 = first.isChosen && second.isChosen ? second.code : short{0};
    if (m_room && isAnyChosen())
        m_room->requestShowCards(shown1, shown2);
    else if (m_room)
        m_room->HideShowCardButton();
    close();
}
