/*
 * Keeps one event-loop server and two connectors, one for the hall and one for the table, and
 * drives them through free functions. Connecting, sending and closing act on a connector, while
 * NetEngineLoopReceive runs the server. The connectors' handlers pass events on to the InterFace_
 * functions, which tell the two links apart. The three pointers are set together or stay null, and
 * the null checks rely on that.
 */
#include "protocol/Links.h"

#include "net/BnetConnector.h"
#include "net/BnetPacket.h"
#include "net/BnetServer.h"
#include "protocol/Transport.h"
#include "support/Log.h"

#include <memory>

namespace {

constexpr int kHallReconnectMs = 1000;
constexpr int kTableReconnectMs = 500;

class CHallConnectorHandler : public icBnetConnector {
    void OnConnect() override { InterFace_OnConnect(LinkId::Hall); }
    void OnDisconnect(int reason) override { InterFace_OnDisconnect(reason); }
    int OnProcessPacket(icBnetPacket* packet) override
    {
        InterFace_ProcessPacket(LinkId::Hall, packet);
        return 0;
    }
};

class CRoomConnectorHandler : public icBnetConnector {
    void OnConnect() override { InterFace_OnConnect(LinkId::Table); }
    void OnDisconnect(int reason) override { InterFace_OnDisconnect_Room(reason); }
    int OnProcessPacket(icBnetPacket* packet) override
    {
        InterFace_ProcessPacket(LinkId::Table, packet);
        return 0;
    }
};

std::unique_ptr<icBnetServer> _netServer;
std::unique_ptr<icBnetConnector> _hallconnector;
std::unique_ptr<icBnetConnector> _roomconnector;

void InitBnet()
{
    auto server = std::make_unique<icBnetServer>();
    if (!server->InitServer()) {
        support::log::warning("Init Net Error");
        return;
    }
    // Stored only after InitServer has succeeded, so a failed start leaves all three pointers
    // null.
    _netServer = std::move(server);
    _hallconnector = std::make_unique<CHallConnectorHandler>();
    _roomconnector = std::make_unique<CRoomConnectorHandler>();
}

/// Whether the connect has started; one that fails at once is reported by nothing else.
bool connect(icBnetConnector* link, const std::string& host, int port, bool reconnects, int reconnectMs)
{
    // A missing link counts as started, so ChangeServer reports no disconnect while there is no
    // engine.
    if (!link)
        return true;
    // The same connector serves one address after another, so its old connection goes before the
    // new settings and address.
    link->CloseConnection();
    link->SetAutoReconnect(reconnects);
    link->SetReconnectTime(reconnectMs);
    return link->ConnectServer(host.c_str(), port, 0) == 0;
}

void send(icBnetConnector* link, icBnetPacket* packet)
{
    if (link)
        link->Send(packet, false);
}

void close(icBnetConnector* link)
{
    if (!link)
        return;
    // Reconnecting is switched off and its timer stopped before the close, so that neither brings
    // the link back afterwards.
    link->SetAutoReconnect(false);
    link->StopReconnectTimer();
    link->CloseConnection();
}

} // namespace

void InitNetEngine(const std::string& host, int port)
{
    ReleaseNetEngine();
    InitBnet();
    if (_hallconnector)
        _hallconnector->ConnectServer(host.c_str(), port, 0);
}

void ReleaseNetEngine()
{
    // The reverse of the order in InitBnet: the connectors go while the server still exists.
    _roomconnector.reset();
    _hallconnector.reset();
    _netServer.reset();
}

void NetEngineLoopReceive()
{
    if (_netServer)
        _netServer->RunServerWhileBlocked(1);
}

void ChangeServer(const std::string& host, unsigned short port)
{
    // An immediate failure takes the same path as a later drop, so the hall's state is handled in
    // one place.
    if (!connect(_hallconnector.get(), host, port, false, kHallReconnectMs))
        InterFace_OnDisconnect(icBnetConnector::kConnectFailed);
}

void NetSend(icBnetPacket* packet)
{
    send(_hallconnector.get(), packet);
}

void CloseHall()
{
    close(_hallconnector.get());
}

void ChangeServer_Room(const std::string& host, unsigned short port)
{
    connect(_roomconnector.get(), host, port, true, kTableReconnectMs);
}

void NetSend_Room(icBnetPacket* packet)
{
    send(_roomconnector.get(), packet);
}

void CloseRoom()
{
    close(_roomconnector.get());
}

void ReconnectRoomForce()
{
    // Unlike CloseRoom, this leaves reconnecting on, and the timer started next makes the new
    // attempt.
    if (_roomconnector)
        _roomconnector->CloseConnection();
    ResumeRoomConnection();
}

void ResumeRoomConnection()
{
    if (!_roomconnector)
        return;
    // Set again because CloseRoom turns it off; a call after CloseRoom therefore revives the link.
    _roomconnector->SetAutoReconnect(true);
    _roomconnector->StartReconnectTimer();
}
