/*
 * Opens the configured listening sockets and turns accepted connections into client records. Each
 * listener is made non-blocking, watched by the loop and kept in the server state, and its accept
 * handler drains waiting connections through acceptClients. A Service decides which kind of record
 * is created and what a surplus peer is told. If one configured listener fails, those already
 * opened are closed again.
 */
#include "net/server/Listeners.h"

#include "net/Anet.h"
#include "net/NetLog.h"
#include "net/ServerState.h"
#include "net/server/ServerClient.h"

#include <sys/socket.h>

#include <cstring>

namespace {

/// Keeps the loop responsive under a burst of connections.
constexpr int kMaxAcceptsPerEvent = 1000;

/// How the connections of a listener are served.
struct Service {
    serverClient* (*create)(FileDescriptor socket, bool isUnix);
    /// What a peer is told when there is no room for it.
    std::string_view refusal;
};

constexpr Service kDetected{createClientBnet, ""};
constexpr Service kLines{createClient, "-ERR max number of clients reached\r\n"};

// The descriptor belongs to the FileDescriptor from the first line on, and fd is only a copy of
// its number. The new record is already in the list when the limit is checked, so with a limit of
// 100 the 101st client is the first to be refused.
void acceptClientCommon(int fd, bool isUnix, const Service& service)
{
    serverClient* client = service.create(FileDescriptor(fd), isUnix);
    if (!client) {
        netLog(kNetWarning, "Error registering fd event for the new client: %s (fd=%d)", std::strerror(errno), fd);
    } else if (std::ssize(serverClients()) > serverState().config.maxClients) {
        netLog(kNetWarning, "Max number of clients reached");
        // Sent directly, because freeClient would discard queued output. MSG_NOSIGNAL turns a
        // vanished peer into an error instead of a signal that could end the process.
        send(fd, service.refusal.data(), service.refusal.size(), MSG_NOSIGNAL);
        freeClient(client);
    }
}

void acceptClients(int listener, bool isUnix, const Service& service)
{
    char error[kAnetErrorSize], ip[kAnetAddressSize];
    int port = 0;
    for (int count = 0; count < kMaxAcceptsPerEvent; ++count) {
        const int fd = anetTcpAccept(error, listener, ip, sizeof ip, &port);
        if (fd < 0) {
            // EAGAIN only means that no connection is waiting, which is the usual end of the loop.
            // This relies on a non-blocking listener, also for one that the host opened itself.
            if (errno != EAGAIN)
                netLog(kNetWarning, "Accepting client connection: %s", error);
            return;
        }
        if (isUnix)
            netLog(kNetVerbose, "Accepted connection to %s", serverState().config.unixSocketPath.c_str());
        else
            netLog(kNetVerbose, "Accepted %s:%d", ip, port);
        acceptClientCommon(fd, isUnix, service);
    }
}

void acceptTcpHandlerBnet(aeEventLoop*, int listener, void*, int)
{
    acceptClients(listener, false, kDetected);
}
void acceptUnixHandlerBnet(aeEventLoop*, int listener, void*, int)
{
    acceptClients(listener, true, kDetected);
}

bool keepListener(char* error, int fd, aeFileProc acceptHandler)
{
    // Ownership is taken before the checks, so a failure on the way closes the socket. Only a
    // listener that is already being watched enters the list.
    FileDescriptor listener(fd);
    if (!listener || anetNonBlock(error, fd) != 0 || !watchSocket(fd, kAeReadable, acceptHandler, nullptr))
        return false;
    serverState().listeners.push_back(std::move(listener));
    return true;
}

bool listenToPort(int port, const std::vector<std::string>& addresses, int backlog)
{
    char error[kAnetErrorSize] = "";
    const auto listenOn = [&](const char* address, bool isIpv6) {
        return keepListener(error, (isIpv6 ? anetTcp6Server : anetTcpServer)(error, port, address, backlog),
                            acceptTcpHandlerBnet);
    };
    const auto fail = [&](const char* address) {
        netLog(kNetWarning, "Creating Server TCP listening socket %s:%d: %s", address, port, error);
        return false;
    };
    if (addresses.empty()) {
        // A host may lack either family.
        const bool hasIpv6 = listenOn(nullptr, true);
        // Both families are tried, and one success is enough. The failure is logged only when
        // neither could be opened.
        return listenOn(nullptr, false) || hasIpv6 || fail("*");
    }
    for (const std::string& address : addresses) {
        if (!listenOn(address.c_str(), address.find(':') != address.npos))
            return fail(address.c_str());
        netLog(kNetDebug, "DEBUG: Listen Success\n");
    }
    return true;
}

bool listenToPortHttp(const ServerConfig& config)
{
    // The empty address list selects the wildcard case, so the configured bind addresses apply to
    // the other port only.
    return listenToPort(config.httpPort, {}, config.httpBacklog);
}

bool listenToUnixSocket(const ServerConfig& config)
{
    char error[kAnetErrorSize] = "";
    const char* path = config.unixSocketPath.c_str();
    // Binding fails if the path exists, so a socket file left by an earlier run has to go first.
    unlink(path);
    if (keepListener(error, anetUnixServer(error, path, config.unixSocketPermissions, config.tcpBacklog),
                     acceptUnixHandlerBnet))
        return true;
    netLog(kNetWarning, "Cannot listen on %s: %s", path, error);
    return false;
}

} // namespace

int openListeningSockets()
{
    if (!serverState().listeners.empty())
        return 0;
    const ServerConfig& config = serverState().config;
    // A port of 0 or an empty path switches that listener off. With all three off, the result is
    // still 0.
    if ((config.port == 0 || listenToPort(config.port, config.bindAddresses, config.tcpBacklog)) &&
        (config.httpPort == 0 || listenToPortHttp(config)) &&
        (config.unixSocketPath.empty() || listenToUnixSocket(config)))
        return 0;
    closeListeningSockets(false);
    return -1;
}

void closeListeningSockets(bool unlinkUnixSocket)
{
    ServerState& state = serverState();
    // The file is removed only while listeners are open, so a repeated call leaves the path alone.
    if (unlinkUnixSocket && !state.listeners.empty() && !state.config.unixSocketPath.empty()) {
        netLog(kNetNotice, "Removing the unix socket file.");
        unlink(state.config.unixSocketPath.c_str());
    }
    // The loop must forget the descriptors before clear closes them, as the system may reuse their
    // numbers.
    for (const FileDescriptor& listener : state.listeners)
        unwatchSocket(listener.get(), kAeReadable);
    state.listeners.clear();
}

void acceptTcpHandler(aeEventLoop*, int listener, void*, int)
{
    acceptClients(listener, false, kLines);
}
void acceptUnixHandler(aeEventLoop*, int listener, void*, int)
{
    acceptClients(listener, true, kLines);
}
