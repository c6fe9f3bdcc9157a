/*
 * Shows the treasure box's state, creating the box with the first status, and books the rewards
 * that arrive.
 */
#include "table/scene/GameRoomParts.h"

#include "table/scene/TreasureBox.h"

void CGameRoom::OnCMDBaoXiangInfo(const icSVar& status)
{
    OnCMDBaoXiangReward(status);
    if (!treasureBox) {
        treasureBox = TreasureBox::create();
        rightBottomNode->addChild(treasureBox);
    }
    if (treasureBox)
        treasureBox->showStatus(status);
}

void CGameRoom::OnCMDBaoXiangReward(const icSVar& status)
{
    const int granted = status["RealCount"].ToInt();
    if (granted <= 0)
        return;
    // UserChips is the whole new balance and replaces the old one; RealCount is only the amount to
    // show.
    g_RoomConfig.setOwnChips(status["UserChips"].ToInt64());
    TreasureBox::showReward(granted);
}

void CGameRoom::HideBaoXiangBtn()
{
    if (treasureBox)
        treasureBox->putAway();
}
