#pragma once

#include "net/EventLoop.h"
#include "net/FileDescriptor.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

class icBnetHandler;

/// The core's record of one accepted connection. It lives from the accept until freeClient. A callback may queue the
/// record that it is working on for closing, but never frees it.
struct serverClient {
    enum class Kind : std::int16_t { Binary = 0, WebSocket = 1, Http = 2, Policy = 3, Unknown = 4 };
    static constexpr std::size_t kReplyBufferSize = 16384;

    std::uint64_t id = 0;
    FileDescriptor socket;
    bool isUnix = false;
    /// Unknown until the first bytes have told.
    Kind kind = Kind::Unknown;
    /// What the host sees of the connection. A data step takes a share, because an upgrade replaces it.
    std::shared_ptr<icBnetHandler> handler;
    std::string peerId;
    std::int64_t createdAt = 0;
    std::int64_t lastInteraction = 0;

    /// Received bytes that are not consumed yet.
    std::string query;
    std::size_t queryPeak = 0;

    /// Output goes to the fixed buffer while it fits, so small replies allocate nothing, and then to the list.
    std::array<char, kReplyBufferSize> replyBuffer;
    std::size_t replyBufferSize = 0;
    std::list<std::string> replyList;
    /// How much of the buffer, or else of the first chunk, has been written.
    std::size_t sentLength = 0;

    /// Takes no more output, and is freed when the present output is written.
    bool closeAfterReply = false;
    bool queuedForClosing = false;

    bool hasOutput() const { return replyBufferSize > 0 || !replyList.empty(); }
};

std::list<serverClient>& serverClients();

/// Takes over the socket and starts reading from it. Null, with the socket closed, when the loop refuses it.
serverClient* createClientBnet(FileDescriptor socket, bool isUnix);
/// The same for a line client, whose kind is never detected and whose input is left to the host.
serverClient* createClient(FileDescriptor socket, bool isUnix);
/// Tells the host and releases the record at once.
void freeClient(serverClient* client);
void freeAllClients();
/// Has a later tick release the record, once its output is written.
void freeClientAsync(serverClient* client);
/// The tick's part of that. A peer that takes nothing for half a minute loses the rest, and holds up no other.
void freeClientsInAsyncFreeQueueBnet();
/// Releases the queued records now, whatever output they hold.
void freeClientsInAsyncFreeQueue();
/// Gives back the unused memory of a few clients' input buffers.
void clientsCron();

/// These register and remove the handlers of a socket in the engine's loop, if there still is one.
bool watchSocket(int fd, int mask, aeFileProc handler, void* data);
void unwatchSocket(int fd, int mask);

/// "address:port", with brackets around an IPv6 address.
const std::string& getClientPeerId(serverClient* client);
/// Appends one line that describes the connection.
std::string catClientInfoString(std::string text, serverClient* client);
std::string getAllClientsInfoString();
std::size_t getClientOutputBufferMemoryUsage(const serverClient* client);
void getClientsMaxBuffers(std::size_t* longestReplyList, std::size_t* biggestQuery);

/// Clients come in classes, of which there is one. An unknown name gives -1, an unknown class null.
inline constexpr int kClientTypeNormal = 0;
constexpr int getClientType(const serverClient*)
{
    return kClientTypeNormal;
}
int getClientTypeByName(std::string_view name);
const char* getClientTypeName(int type);

/// Queues a copy of the bytes for sending.
void addReplyStringBnet(serverClient* client, std::string_view bytes);
/// The same for many small pieces, which share the chunks of the list.
void addReply(serverClient* client, std::string_view bytes);
/// Replaces the output that one client has waiting by a copy of another's.
void copyClientOutputBuffer(serverClient* destination, const serverClient* source);
/// Makes sure that output will be written. Returns -1, and queues the client for closing, when it cannot be.
int prepareClientToWriteBnet(serverClient* client);
