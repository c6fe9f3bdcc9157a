/*
 * Connects the engine object to process-wide state: the setters write to the configuration in
 * serverState, and a table of plain callbacks leads back to this object. Construction loads the
 * defaults and installs that table, and InitServer then starts the TCP side and, if that worked,
 * the tick. Each tick runs serverCron and the timer wheel and returns its own next delay, while
 * the run methods drive the loop that serverState holds.
 */
#include "net/BnetServer.h"

#include "net/NetLog.h"
#include "net/ServerCore.h"
#include "net/ServerState.h"
#include "net/TimerWheel.h"
#include "net/server/BnetHttpServer.h"
#include "net/server/HostGlue.h"
#include "net/server/Listeners.h"
#include "net/server/ServerClient.h"
#include "support/Log.h"
#include "support/StringUtil.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace {

constexpr int kFirstTickMs = 100;

ServerConfig& config()
{
    return serverState().config;
}

// Returns the delay until the next tick; a rate of 10 gives 100 ms. A rate of zero or less gives
// 0, which keeps the event and makes it due again on the next pass.
int lxtimerCron(aeEventLoop*, long long, void* host)
{
    serverCron();
    static_cast<icBnetServer*>(host)->ServerCorn();
    const int hz = reGetServerHZ();
    return hz > 0 ? 1000 / hz : 0;
}

void shutDown(void* host)
{
    static_cast<icBnetServer*>(host)->OnShutDown();
}

} // namespace

icBnetServer::icBnetServer()
{
    Init();
}

icBnetServer::~icBnetServer()
{
    cancelTick();
    // When a newer engine object has put itself in the callback table, the sockets and clients are
    // left to it.
    if (_rbrigth.data != this)
        return;
    closeListeningSockets(true);
    freeAllClients();
    _rbrigth = {};
}

void icBnetServer::Init()
{
    InitServerConfig();
    m_httpServer = std::make_unique<icBnetHttpServer>(this);
    _rbrigth = {this, handle_net_onconnect, handle_net_packet, handle_net_disconnect, shutDown};
}

bool icBnetServer::InitServer()
{
    if (InitTCPServer() != 0)
        return false;
    InitServerCorn();
    return true;
}

void icBnetServer::InitServerCorn()
{
    // Without this a second call would leave two ticks running, since m_tickId remembers one id.
    cancelTick();
    lxInitTimerSystem();
    m_tickId = reCreateTimeEvent(kFirstTickMs, lxtimerCron, this, nullptr);
}

void icBnetServer::cancelTick()
{
    if (aeEventLoop* loop = serverState().loop.get())
        aeDeleteTimeEvent(loop, m_tickId);
    // Event ids count up from 0, so -1 matches none and a second cancel does nothing.
    m_tickId = kAeError;
}

void icBnetServer::OnShutDown()
{
    // The tick goes first, because it calls into the timer system that the next line ends.
    cancelTick();
    lxExitTimerSystem();
    ExitServer();
    netLog(kNetDebug, "Server Exit Now");
}

int icBnetServer::RunServerWhileBlocked(int passes)
{
    return runPasses(passes, kAeAllEvents);
}

void icBnetServer::RunServer()
{
    // The local copy of the pointer keeps the loop alive until aeMain returns, even if a handler
    // clears the one in serverState.
    if (const auto loop = serverState().loop)
        aeMain(loop.get());
}

void icBnetServer::RunServerOnce()
{
    if (const auto loop = serverState().loop)
        aeRunOnce(loop.get());
}

void icBnetServer::ServerCorn()
{
    lxProcessTimerEvents();
}
std::int64_t icBnetServer::GetUnixTime() const
{
    return serverState().unixTime;
}

bool icBnetServer::CloseSocket(const icBnetHandler* handler)
{
    return handler->CloseSocket() != 0;
}

std::string icBnetServer::GetPeerAddress(const icBnetHandler* handler) const
{
    return handler->GetAddr();
}

bool icBnetServer::UpgradeWebsocket(icBnetHttpConnection* from, std::shared_ptr<icBnetWsConnection> to)
{
    serverClient* client = from->GetContext();
    if (!client)
        return false;
    client->kind = serverClient::Kind::WebSocket;
    attachHandler(client, std::move(to));
    netLog(kNetWarning, "Web Socket fd:%d On Upgrade", client->socket.get());
    return true;
}

void icBnetServer::SetListenPort(int port)
{
    config().port = port;
}
int icBnetServer::GetListenPort() const
{
    return config().port;
}
void icBnetServer::SetHttpListenPort(int port)
{
    config().httpPort = port;
}
int icBnetServer::GetHttpListenPort() const
{
    return config().httpPort;
}
void icBnetServer::SetMaxClient(int count)
{
    config().maxClients = count;
}
void icBnetServer::SetUnixSocket(const char* path)
{
    config().unixSocketPath = path;
}
void icBnetServer::SetTcpKeepAlive(int seconds)
{
    config().keepAliveSeconds = seconds;
}
void icBnetServer::SetMaxIdleTime(int seconds)
{
    config().maxIdleSeconds = seconds;
}
void icBnetServer::SetTcpBackLog(int backlog)
{
    config().tcpBacklog = backlog;
}
void icBnetServer::SetDeamonize(int on)
{
    config().daemonize = on != 0;
}

void icBnetServer::AddBindAddr(const char* address)
{
    if (config().bindAddresses.size() < ServerConfig::kMaxBindAddresses)
        config().bindAddresses.emplace_back(address);
}

void icBnetServer::SetUnixSocketPerm(const char* octal)
{
    constexpr unsigned long kOwnerOnly = 0700;
    // The text is read in base 8: "700" gives 448 and is accepted, while "755" gives 493 and
    // leaves the earlier setting in place.
    if (const unsigned long mode = std::strtoul(octal, nullptr, 8); mode <= kOwnerOnly)
        config().unixSocketPermissions = static_cast<unsigned>(mode);
}

void icBnetServer::SetLogLevel(const char* name)
{
    using support::log::Level;
    const std::string wanted = StringUtil::lower(name);
    Level level = Level::Debug;
    for (const auto& [known, value] :
         {std::pair{"verbose", Level::Verbose}, {"notice", Level::Notice}, {"warning", Level::Warning}}) {
        if (wanted == known)
            level = value;
    }
    support::log::setLevel(level);
}

void icBnetServer::SetLogName(const char* path)
{
    config().logFile = path;
    // Append mode tests the path without cutting an existing log, and creates a missing file. A
    // failure is only reported; the setting stays.
    if (!config().logFile.empty() && !std::ofstream(path, std::ios::app))
        netLog(kNetDebug, "Can't open the log file: %s", std::strerror(errno));
}
