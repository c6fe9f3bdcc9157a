/*
 * Routes what a packet transport reports to the game's two network singletons. The InterFace_
 * functions pick the receiver by link, while the exported _Vede_ functions turn plain C arguments
 * into a LinkId or a packet object and forward to them. A packet from link 1 or 2 first marks that
 * link as heard. After that it is either answered as a heartbeat or put into one of two queues,
 * chosen by the link.
 */
#include "protocol/Transport.h"

#include "app/ZelcoMain.h"
#include "protocol/NetSystem.h"
#include "protocol/Request.h"

using namespace protocol;

namespace {

void ProcessServerHeartBreak(LinkId link)
{
    // The reply goes out on the side the heartbeat came from. An id that is none of the four gets
    // no reply.
    if (link == LinkId::Hall || link == LinkId::OutsideHall)
        Request(Command::HeartbeatReply).sendToHall();
    else if (link == LinkId::Table || link == LinkId::OutsideTable)
        Request(Command::HeartbeatReply).sendToTable();
}

} // namespace

void InterFace_ProcessPacket(LinkId link, icBnetPacket* packet)
{
    // This stands before the heartbeat test, so a heartbeat also counts as a sign of life on links
    // 1 and 2.
    if (link == LinkId::Hall)
        CZelcoMain::instance()->hearHallLink();
    else if (link == LinkId::Table)
        CNetSystem::instance()->hearTableLink();
    if (static_cast<Command>(packet->GetCmdType()) == Command::Heartbeat)
        ProcessServerHeartBreak(link);
    else if (link == LinkId::Hall || link == LinkId::Table)
        CNetSystem::instance()->PushPacketQlib(packet);
    else
        CNetSystem::instance()->PushPacket(packet);
}

void InterFace_OnConnect(LinkId link)
{
    if (link == LinkId::Hall)
        CNetSystem::instance()->OnConnect();
    else if (link == LinkId::Table)
        CNetSystem::instance()->OnConnect_Room();
}

void InterFace_OnDisconnect(int reason)
{
    CNetSystem::instance()->OnDisconnect(reason);
}

void InterFace_OnDisconnect_Room(int reason)
{
    CNetSystem::instance()->OnDisconnect_Room(reason);
}

void InterFace_UpdateStatus(bool status)
{
    CNetSystem::instance()->UpdateStatus(status);
}

int _Vede_ProcessPacket(int link, const void* data, int count)
{
    // This packet dies when the function returns, so nothing may keep the pointer that is passed
    // on.
    icBnetPacket packet;
    if (data && packet.Copy(data, count))
        InterFace_ProcessPacket(static_cast<LinkId>(link), &packet);
    return 0;
}

void _Vede_UpdateStatus(bool status)
{
    InterFace_UpdateStatus(status);
}

void _Vede_OnConnect(int link)
{
    InterFace_OnConnect(static_cast<LinkId>(link));
}

void _Vede_OnDisconnect(int reason)
{
    InterFace_OnDisconnect(reason);
}

void _Vede_OnDisconnect_Room(int reason)
{
    InterFace_OnDisconnect_Room(reason);
}
