/*
 * Queues received packets for the main loop and passes the client's link commands on to the two
 * connections. ReceivePacket runs the network once, and the pop methods then hand out packets
 * oldest first, with ownership. The queue for outside transport is guarded by a lock, the one for
 * the built-in links is not. Closing or opening the table link also updates the watch on its
 * login.
 */
#include "protocol/NetSystem.h"

#include "app/Deployment.h"
#include "app/ZelcoMain.h"
#include "engine/core/Scheduler.h"
#include "net/BnetPacket.h"
#include "protocol/Links.h"

namespace {

// The queue owns this copy, and the caller keeps its own packet.
std::unique_ptr<icBnetPacket> copyOf(const icBnetPacket* packet)
{
    auto copy = std::make_unique<icBnetPacket>();
    copy->CopyPacket(packet);
    return copy;
}

std::unique_ptr<icBnetPacket> takeOldest(std::deque<std::unique_ptr<icBnetPacket>>& queue)
{
    // Null stands for an empty queue. For the transport queue the caller must already hold the
    // lock.
    if (queue.empty())
        return nullptr;
    std::unique_ptr<icBnetPacket> oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

} // namespace

CNetSystem CNetSystem::sInstance;

CNetSystem::CNetSystem() = default;
CNetSystem::~CNetSystem() = default;

void CNetSystem::InitNet(const std::string& /*logDir*/)
{
    m_transportStatus = false;
    InitNetEngine(deployment().entryHost, deployment().entryPort);
}

void CNetSystem::ExitNet()
{
    // Timers stop first, then the links go, and the queues are emptied after that, so nothing that
    // arrived before the release is left for a later start.
    engine::Scheduler::instance().unscheduleAll(this);
    ReleaseNetEngine();
    ClearPacketQlib();
    ClearPacket();
    m_session = {};
}

void CNetSystem::ReceivePacket()
{
    NetEngineLoopReceive();
}

void CNetSystem::PushPacketQlib(icBnetPacket* packet)
{
    m_connectorQueue.push_back(copyOf(packet));
}

std::unique_ptr<icBnetPacket> CNetSystem::PopPacketQlib()
{
    return takeOldest(m_connectorQueue);
}

void CNetSystem::ClearPacketQlib()
{
    m_connectorQueue.clear();
}

void CNetSystem::PushPacket(icBnetPacket* packet)
{
    // Copied before locking, which keeps the lock short and makes PopPacket less likely to find it
    // taken.
    std::unique_ptr<icBnetPacket> copy = copyOf(packet);
    const std::scoped_lock lock(m_transportLock);
    m_transportQueue.push_back(std::move(copy));
}

std::unique_ptr<icBnetPacket> CNetSystem::PopPacket()
{
    // A busy transport thread must never stall a frame.
    const std::unique_lock lock(m_transportLock, std::try_to_lock);
    // When the lock is taken, the packets stay queued for a later call.
    return lock ? takeOldest(m_transportQueue) : nullptr;
}

void CNetSystem::ClearPacket()
{
    const std::scoped_lock lock(m_transportLock);
    m_transportQueue.clear();
}

void CNetSystem::CloseHallConnection()
{
    CloseHall();
}

void CNetSystem::NetTypeChange_Hall()
{
    // The controller's watchdog brings the link back, after the pause, even when it was only on its way.
    CloseHall();
    CZelcoMain::instance()->SetHallLoginStatus(HallStatus::Reconnect);
}

void CNetSystem::ConnectTheRoom(const std::string& host, int port)
{
    // An earlier watch ends before the new one is marked, so that stopping it cannot undo the
    // mark.
    stopWatchingTableLogin();
    m_session.watchesTableLogin = true;
    // The port must fit in 16 bits: 70000 would become 4464.
    ChangeServer_Room(host, static_cast<unsigned short>(port));
}

void CNetSystem::CloseRoomConnection()
{
    // The table scene may outlive its link for a moment, and a probe that waits would bring the link back.
    StopTestNetSpeed();
    stopWatchingTableLogin();
    CloseRoom();
}

void CNetSystem::ReconnectRoom()
{
    ReconnectRoomForce();
}

void CNetSystem::ResumeRoomCon()
{
    ResumeRoomConnection();
}

void CNetSystem::NetTypeChange_Room()
{
    // The link is dropped and reconnected without touching the login watch, which ConnectTheRoom
    // would restart.
    ReconnectRoomForce();
}

void CNetSystem::SendPacketRoom(icBnetPacket* packet)
{
    NetSend_Room(packet);
}
