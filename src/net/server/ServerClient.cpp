/*
 * Creates, describes and releases the records of accepted connections. The records live in one
 * std::list, whose elements never move, because the event loop and the closing queue hold plain
 * pointers to them. A release is either immediate through freeClient or queued through
 * freeClientAsync, and the queue is later emptied by one of the two functions for it. Times are
 * taken from the server state's unixTime, not from the system clock.
 */
#include "net/server/ServerClient.h"

#include "net/Anet.h"
#include "net/NetLog.h"
#include "net/ServerCore.h"
#include "net/ServerState.h"
#include "net/server/Framing.h"
#include "support/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::int64_t kClosingPatienceSeconds = 30;
constexpr const char* kClientTypeName = "normal";
constexpr std::size_t kChunkOverhead = 32;
constexpr std::size_t kMinClientsPerTick = 5;

std::int64_t idleSeconds(const serverClient& client)
{
    return serverState().unixTime - client.lastInteraction;
}

void clientsCronResizeQueryBuffer(serverClient& client)
{
    constexpr std::size_t kLarge = 32768, kSmall = 1024;
    constexpr std::int64_t kIdleSeconds = 2;
    const std::size_t capacity = client.query.capacity();
    // With a capacity of 65536 and a peak of 10000, twice the peak is 20002, so the buffer is
    // oversized. A peak of 40000 gives 80002 and leaves it alone.
    const bool oversized = capacity > kLarge && capacity > 2 * (client.queryPeak + 1);
    // A quiet client's buffer is trimmed whatever its size, but only if more than 1024 bytes are
    // spare, which avoids reallocating for little gain.
    if ((oversized || idleSeconds(client) > kIdleSeconds) && capacity - client.query.size() > kSmall) {
        client.query.shrink_to_fit();
        netLog(kNetDebug, "freeSpace");
    }
    // Starts a new measurement, so the next visit judges by the traffic since this one.
    client.queryPeak = 0;
}

std::string flagsOf(const serverClient& client)
{
    // A Unix client that closes after its reply shows "cU", and a client with no flag shows "N".
    const std::string flags = fmt::format("{}{}{}", client.closeAfterReply ? "c" : "",
                                          client.queuedForClosing ? "A" : "", client.isUnix ? "U" : "");
    return flags.empty() ? "N" : flags;
}

serverClient* addClient(FileDescriptor socket, bool isUnix, aeFileProc onReadable)
{
    ServerState& state = serverState();
    const int fd = socket.get();
    anetNonBlock(nullptr, fd);
    anetEnableTcpNoDelay(nullptr, fd);
    if (state.config.keepAliveSeconds != 0)
        anetKeepAlive(nullptr, fd, state.config.keepAliveSeconds);

    // The record has to exist before the socket is watched, since its address becomes the
    // handler's data. If the loop refuses, the record is taken back, and the socket parameter
    // still owns the descriptor and closes it.
    serverClient& client = serverClients().emplace_back();
    if (!watchSocket(fd, kAeReadable, onReadable, &client)) {
        serverClients().pop_back();
        return nullptr;
    }
    client.id = ++state.lastClientId;
    client.socket = std::move(socket);
    client.isUnix = isUnix;
    client.createdAt = client.lastInteraction = state.unixTime;
    netLog(kNetDebug, "DEBUG: connected : fd: %d\n", fd);
    netLog(kNetDebug, "client info : %s\n", catClientInfoString("", &client).c_str());
    return &client;
}

} // namespace

std::list<serverClient>& serverClients()
{
    // Never destroyed, like the rest of the engine's state.
    static auto* clients = new std::list<serverClient>;
    return *clients;
}

bool watchSocket(int fd, int mask, aeFileProc handler, void* data)
{
    // The loop may be gone during shutdown, which counts as a refusal here and as nothing to do in
    // unwatchSocket.
    aeEventLoop* loop = serverState().loop.get();
    return loop && aeCreateFileEvent(loop, fd, mask, handler, data) == kAeOk;
}

void unwatchSocket(int fd, int mask)
{
    if (aeEventLoop* loop = serverState().loop.get())
        aeDeleteFileEvent(loop, fd, mask);
}

serverClient* createClientBnet(FileDescriptor socket, bool isUnix)
{
    return addClient(std::move(socket), isUnix, readQueryFromClientBnet);
}

serverClient* createClient(FileDescriptor socket, bool isUnix)
{
    return addClient(std::move(socket), isUnix, readQueryFromClient);
}

void freeClient(serverClient* client)
{
    // The host is told first, while the record and its socket are still intact.
    if (_rbrigth.onDisconnect)
        _rbrigth.onDisconnect(_rbrigth.data, client);
    netLog(kNetDebug, "DEBUG: Free Client : %d\n", client->socket.get());
    unwatchSocket(client->socket.get(), kAeReadable | kAeWritable);
    // Without this, the closing queue would keep a pointer to a destroyed record.
    std::erase(serverState().clientsToClose, client);
    // Destroys the record and with it the socket, so the caller's pointer is invalid afterwards.
    // Matching by address finds exactly this record.
    serverClients().remove_if([client](const serverClient& other) { return &other == client; });
}

void freeAllClients()
{
    // Starts over from the front each time, because the host's callback may change the list and
    // would upset an iterator.
    while (!serverClients().empty())
        freeClient(&serverClients().front());
}

void freeClientAsync(serverClient* client)
{
    // The flag keeps a record from entering the queue twice, which would lead to a second release
    // in a loop over a copy.
    if (!std::exchange(client->queuedForClosing, true))
        serverState().clientsToClose.push_back(client);
}

void freeClientsInAsyncFreeQueueBnet()
{
    // A copy, because the host may close further connections when it hears of one.
    for (serverClient* client : std::vector(serverState().clientsToClose)) {
        // Each successful write renews lastInteraction, so a slow peer that still takes bytes is
        // kept. One with output left stays at 30 idle seconds and goes at 31.
        if (!client->hasOutput() || idleSeconds(*client) > kClosingPatienceSeconds)
            freeClient(client);
    }
}

void freeClientsInAsyncFreeQueue()
{
    // Ends because freeClient removes the record from the queue.
    while (!serverState().clientsToClose.empty())
        freeClient(serverState().clientsToClose.front());
}

void clientsCron()
{
    auto& clients = serverClients();
    // With 250 clients and a rate of 10, each tick visits 25. With 20 clients the share would be
    // 2, so the minimum raises it to 5, and with 3 clients all 3 are visited. An empty list gives
    // 0 visits, which keeps the splice below from touching it.
    const std::size_t share = clients.size() / std::max(reGetServerHZ(), 1);
    for (std::size_t visits = std::max(share, std::min(clients.size(), kMinClientsPerTick)); visits > 0; --visits) {
        // Moves the last record to the front without copying it, so successive ticks work through
        // the whole list and pointers stay valid. The list is therefore not in order of arrival.
        clients.splice(clients.begin(), clients, std::prev(clients.end()));
        clientsCronResizeQueryBuffer(clients.front());
    }
}

const std::string& getClientPeerId(serverClient* client)
{
    // Looked up once and then kept, so the name remains available after the peer has gone.
    if (client->peerId.empty()) {
        char ip[kAnetAddressSize];
        int port = 0;
        anetPeerToString(client->socket.get(), ip, sizeof ip, &port);
        const std::string address = client->isUnix ? serverState().config.unixSocketPath : ip;
        const bool isIpv6 = !client->isUnix && address.find(':') != address.npos;
        client->peerId = fmt::format("{}:{}", isIpv6 ? '[' + address + ']' : address, port);
    }
    return client->peerId;
}

std::size_t getClientOutputBufferMemoryUsage(const serverClient* client)
{
    // Counts the list only, not the fixed buffer: two chunks of 100 bytes give 264.
    std::size_t bytes = 0;
    for (const std::string& chunk : client->replyList)
        bytes += chunk.size() + kChunkOverhead;
    return bytes;
}

std::string catClientInfoString(std::string text, serverClient* client)
{
    const ServerState& state = serverState();
    const int events = state.loop ? aeGetFileEvents(state.loop.get(), client->socket.get()) : kAeNone;
    return text + fmt::format("id={} addr={} fd={} name= age={} idle={} flags={} qbuf={} qbuf-free={} obl={} oll={} "
                              "omem={} events={}{}",
                              client->id, getClientPeerId(client), client->socket.get(),
                              state.unixTime - client->createdAt, idleSeconds(*client), flagsOf(*client),
                              client->query.size(), client->query.capacity() - client->query.size(),
                              client->replyBufferSize, client->replyList.size(),
                              getClientOutputBufferMemoryUsage(client), events & kAeReadable ? "r" : "",
                              events & kAeWritable ? "w" : "");
}

std::string getAllClientsInfoString()
{
    std::string text;
    for (serverClient& client : serverClients())
        text = catClientInfoString(std::move(text), &client) + '\n';
    return text;
}

void getClientsMaxBuffers(std::size_t* longestReplyList, std::size_t* biggestQuery)
{
    *longestReplyList = *biggestQuery = 0;
    for (const serverClient& client : serverClients()) {
        *longestReplyList = std::max(*longestReplyList, client.replyList.size());
        *biggestQuery = std::max(*biggestQuery, client.query.size());
    }
}

int getClientTypeByName(std::string_view name)
{
    return StringUtil::lower(name) == kClientTypeName ? kClientTypeNormal : -1;
}

const char* getClientTypeName(int type)
{
    return type == kClientTypeNormal ? kClientTypeName : nullptr;
}
