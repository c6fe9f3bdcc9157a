/*
 * Turns a ranking row into a head to draw or into the next table to enter.
 */
#include "popups/hall/RankedPlayer.h"

#include "app/ZelcoMain.h"
#include "table/scene/RoomConfig.h"

CUserData headOf(const texasRanking_t& player)
{
    if (player.userId == g_MyUserData->GetID())
        return *g_MyUserData;
    CUserData head;
    head.setHeaderID(player.headerId);
    head.SetHeadUrl(player.headUrl);
    return head;
}

bool prepareToFollow(int userId)
{
    CZelcoMain& controller = *CZelcoMain::instance();
    // Looked up again by id; a userId of 0 means that no such player was found.
    const texasRanking_t player = controller.GetRankingUserInfo(userId);
    if (player.userId == 0 || player.away != 0)
        return false;
    // Nothing is written before the check has passed, so a refusal leaves the earlier target in
    // place.
    g_RoomConfig.m_followUser = player;
    g_RoomConfig.m_enterRoomMode = EnterRoomMode::FollowPlayer;
    controller.m_roomAddress = player.roomAddress;
    controller.m_roomPort = player.roomPort;
    return true;
}
