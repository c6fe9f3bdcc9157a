#include "table/scene/GameRoomParts.h"

#include "popups/PopupNames.h"
#include "popups/hall/SubTailorSelect.h"
#include "popups/room/RoomBuyInPop.h"
#include "popups/room/RoomChangeTable.h"
#include "popups/room/RoomChatBoard.h"
#include "popups/room/RoomMenu.h"
#include "popups/room/RoomPlayerInfo.h"
#include "popups/room/RoomShowCardBoardEye.h"
#include "popups/shop/TexasShop.h"
#include "protocol/NetSystem.h"
#include "support/SVar.h"
#include "ui/widgets/LoadingSpinner.h"
#include "ui/widgets/TapGrace.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 300;
/// Over the felt and the cards, and under the buttons in the corners (20000), which the player may still want.
constexpr int kWaitingMarkZ = 19'000;
constexpr const char* kChangeTableMark = "ChangeTableWaiting";

} // namespace

void CGameRoom::LoadChangeTable(Node* parent)
{
    RemovePopuUpViewImParent(parent, popupName::kTableCover);
    parent->addChild(CRoomChangeTable::create(), popupZ::kHigh);
}

void CGameRoom::RemovePopuFuzzy()
{
    RemovePopuUpViewImParent(getParent(), popupName::kTableCover);
    removeLoadingSpinner(this);
}

void CGameRoom::requestChangeTable()
{
    const TableLook& options = *CZelcoMain::instance();
    if (CNetSystem::instance()->RequestChangeTable(options.m_roomPeopleCount, options.m_discuitId,
                                                   static_cast<unsigned char>(options.m_roomSpeed)))
        showAskedChangeTable();
}

/// The table that the player is leaving stays as it is until the next comes, and shows meanwhile that it waits.
void CGameRoom::showAskedChangeTable()
{
    operatePanel->showAskedChangeTable();
    const bool isAsked = CNetSystem::instance()->isAsked(protocol::Command::ChangeTable);
    Node* const mark = getChildByName(kChangeTableMark);
    if (isAsked && !mark) {
        Node* const waiting = Node::create();
        waiting->setName(kChangeTableMark);
        addChild(waiting, kWaitingMarkZ);
        addLoadingSpinner(waiting, g_display.center());
    } else if (!isAsked && mark) {
        removeChild(mark);
    }
}

void CGameRoom::RoomShowMenu()
{
    if (!roomMenu) {
        roomMenu = CRoomMenu::create();
        topLeftNode->addChild(roomMenu, kMenuZ);
    }
    roomMenu->ShowMenu();
    roomMenu->SetPlayer(myPlayer);
    roomMenu->ShowHightCardBG(g_RoomConfig.m_myCardType);
    // The menu's button lies outside it, and the second click of a double click must not close it again.
    ignoreTapsAfterOpening(roomMenu);
}

/// Offers a seated player more chips, which he gets when the hand is over.
void CGameRoom::OnBuyInChip()
{
    if (myPlayer)
        CRoomBuyInPop::openForTopUp(myPlayer->GetServerSeatID(), myPlayer->GetGameData()->getSeatMoney());
}

void CGameRoom::OnStoreRechangeChip()
{
    CTexasShop::open();
}

void CGameRoom::TouchTableTable()
{
    CSubTailorSelect* const picker = CSubTailorSelect::create();
    picker->setPosition(118, 88);
    openPopup(picker, popupZ::kHigher);
    picker->SetCallBack([self = Ref<CGameRoom>(this)] { self->UpdateTable(); });
    picker->LoadTablePreview();
}

void CGameRoom::OnRoomChatBoard()
{
    CRoomChatBoard* const board = CRoomChatBoard::create();
    board->ShowChat();
    board->SetRoom(this);
    openPopup(board, popupZ::kHigh);
}

void CGameRoom::ShowUserInfoBoard(CPlayer* player)
{
    const CUserData* const user = player->GetUserData();
    if (!user)
        return;
    icSVar info;
    info["SeatID"] = player->GetServerSeatID();
    info["UserName"] = user->getNickName();
    info["GameID"] = user->GetID();
    info["Level"] = user->getLevel();
    info["Exp"] = user->getExp();
    info["WinTimes"] = user->getWinTimes();
    info["LostTimes"] = user->getLostTime();
    info["HeaderID"] = user->getHeaderID();
    // Assigning the bare number would turn a very large balance into 0.
    info["Money"] = icSVar(user->GetMoney());

    CRoomPlayerInfo* const card = CRoomPlayerInfo::create();
    openPopup(card, popupZ::kNormal);
    card->ShowPlayerInfo(info, user);
    // Its props come in over the seat that was tapped.
    ignoreTapsAfterOpening(card);
}

void CGameRoom::openShowCardChoice(short card1, short card2)
{
    CRoomShowCardBoardEye* const board = CRoomShowCardBoardEye::create();
    board->SetGameRoomView(this);
    // First on screen, because between hands the board sends its choice and closes at once.
    openPopup(board, popupZ::kNormal);
    board->ShowCardView(card1, card2);
    // Its own button stands where the table's stood.
    ignoreTapsAfterOpening(board);
}
