#include "net/server/BnetHandler.h"

#include "net/BnetPacket.h"
#include "net/NetLog.h"
#include "net/ServerState.h"
#include "net/server/ServerClient.h"

namespace {

constexpr unsigned kIdleTimerId = 10;
constexpr unsigned kCloseTimerId = 11;
constexpr int kProbeTimeoutMs = 12'000;
constexpr unsigned kHeartbeatCommand = 0;

} // namespace

icBnetHandler::icBnetHandler()
{
    m_idleTimer.SetCallback(this, kIdleTimerId);
    m_closeTimer.SetCallback(this, kCloseTimerId);
}

int icBnetHandler::Send(const icBnetPacket* packet) const
{
    return Send(packet->data(), packet->size());
}

int icBnetHandler::Send(const char* bytes, std::size_t count) const
{
    if (!m_client)
        return -1;
    addReplyStringBnet(m_client, {bytes, count});
    return 0;
}

int icBnetHandler::CloseSocket() const
{
    if (!m_client)
        return 0;
    freeClientAsync(m_client);
    return 1;
}

std::string icBnetHandler::GetAddr() const
{
    return m_client ? getClientPeerId(m_client) : "";
}

void icBnetHandler::StartIdleTimer()
{
    m_probeSent = false;
    m_idleTimer.Start(serverState().config.maxIdleSeconds * 1000);
}

int icBnetHandler::TimerOutCallBack(unsigned id)
{
    netLog(kNetDebug, "time:%u out\n", id);
    if (id == kCloseTimerId) {
        CloseSocket();
    } else if (m_probeSent) {
        netLog(kNetDebug, "Heard Break Time Out To Client\n");
        CloseSocket();
    } else {
        SendHeartbeatToClient();
    }
    return kStop;
}

void icBnetHandler::SendHeartbeatToClient()
{
    netLog(kNetDebug, "Send Heard Break To Client\n");
    m_probeSent = true;
    m_idleTimer.Start(kProbeTimeoutMs);
    icBnetPacket probe;
    probe.Begin(kHeartbeatCommand);
    probe.End();
    Send(&probe);
}
