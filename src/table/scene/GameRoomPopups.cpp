#include "table/scene/GameRoomParts.h"

#include "popups/hall/SubTailorSelect.h"
#include "popups/room/RoomBuyInPop.h"
#include "popups/room/RoomChangeTable.h"
#include "popups/room/RoomMenu.h"
#include "popups/shop/TexasShop.h"

using namespace engine;

namespace {

constexpr const char* kChangeTableName = "ChangeTableViewPopu";
constexpr int kMenuZ = 300;
constexpr int kChangeTableZ = 30000;
constexpr int kLookPickerZ = 40000;

} // namespace

void CGameRoom::LoadChangeTable(Node* parent)
{
    RemovePopuUpViewImParent(parent, kChangeTableName);
    CRoomChangeTable* const cover = CRoomChangeTable::create();
    cover->setName(kChangeTableName);
    parent->addChild(cover, kChangeTableZ);
}

void CGameRoom::RemovePopuFuzzy()
{
    RemovePopuUpViewImParent(getParent(), kChangeTableName);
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
    picker->setZOrder(kLookPickerZ);
    picker->setPosition(118, 88);
    PopuAddToRoot(picker);
    picker->SetCallBack([self = Ref<CGameRoom>(this)] { self->UpdateTable(); });
    picker->LoadTablePreview();
}
