/*
 * Reads client sockets and cuts the input into packets for the _rbrigth hooks.
 * readQueryFromClientBnet appends one read to the client's query, and once a frame prefix is
 * there, the first bytes decide between binary frames and HTTP. onConnect runs at that point,
 * ahead of the first onPacket. Binary input is delivered frame by frame, with an incomplete one
 * kept for the next read, while HTTP input is passed on whole. readQueryFromClient only gathers
 * input and processes none of it.
 */
#include "net/server/Framing.h"

#include "net/FrameBytes.h"
#include "net/NetLog.h"
#include "net/ServerCore.h"
#include "net/ServerState.h"
#include "net/server/ServerClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace {

using Kind = serverClient::Kind;

constexpr std::size_t kReadSize = 32768;
constexpr std::size_t kLoggedBytes = 64;
constexpr std::string_view kPolicyRequest = "<policy-file-request/>";
constexpr std::string_view kPolicy =
    "<cross-domain-policy><allow-access-from domain='*' to-ports='*' /></cross-domain-policy>";

Kind GetClientType(const serverClient& client)
{
    // Going through c_str ends the text at the first zero byte, so a policy request that is sent
    // with a terminating zero still compares equal.
    const std::string_view text = client.query.c_str();
    if (text == kPolicyRequest)
        return Kind::Policy;
    if (text.find("\r\n\r\n") != text.npos)
        return Kind::Http;
    // The first binary frame must have a length above 0; otherwise the kind stays Unknown and
    // detectKind drops the client.
    return ReadPacketLen(client.query) > 0 ? Kind::Binary : Kind::Unknown;
}

void detectKind(serverClient* client)
{
    client->kind = GetClientType(*client);
    if (client->kind == Kind::Unknown)
        return freeClientAsync(client);
    if (client->kind == Kind::Policy) {
        // The policy request is not a frame, so it is removed from the input and answered, and
        // whatever the client sends next is read as binary frames.
        client->kind = Kind::Binary;
        client->query.clear();
        addReplyStringBnet(client, kPolicy);
    }
    _rbrigth.onConnect(_rbrigth.data, client);
}

void handleInputBufferBnet_Binary(serverClient* client)
{
    // This view points into the query, which must therefore stay unchanged until the loop is done;
    // the handled frames are erased together at the end.
    std::string_view rest = client->query;
    // Both closing flags are tested before each frame, so no further packet is delivered once a
    // hook has set one.
    while (rest.size() >= kFramePrefixSize && !client->closeAfterReply && !client->queuedForClosing) {
        const int length = ReadPacketLen(rest);
        if (length < 0)
            return freeClientAsync(client);
        const std::size_t frameSize = kFramePrefixSize + length;
        if (rest.size() < frameSize)
            break;
        // An empty frame only shows that the peer is alive.
        if (_rbrigth.onPacket(_rbrigth.data, client, rest.substr(0, length > 0 ? frameSize : 0)) != 0)
            freeClientAsync(client);
        rest.remove_prefix(frameSize);
    }
    // With 100 bytes of input and two frames of 40, the rest is 20, so the first 80 are erased.
    client->query.erase(0, client->query.size() - rest.size());
}

void handleInputBufferBnet_Http(serverClient* client)
{
    // The parsers keep their own state between reads.
    _rbrigth.onPacket(_rbrigth.data, client, client->query);
    client->query.clear();
}

void processInputBufferBnet(serverClient* client)
{
    if (client->kind == Kind::Unknown && client->query.size() >= kFramePrefixSize)
        detectKind(client);
    if (client->kind == Kind::Unknown || client->queuedForClosing)
        return;
    // The bytes that settled the kind are processed in the same pass. After a policy request the
    // query is empty, and the binary loop ends at once.
    client->kind == Kind::Binary ? handleInputBufferBnet_Binary(client) : handleInputBufferBnet_Http(client);
}

/// Appends one read to the client's input. False when there is nothing new, and then the client may be gone.
bool receive(serverClient* client)
{
    char buffer[kReadSize];
    const ssize_t count = read(client->socket.get(), buffer, sizeof buffer);
    // Nothing could be read just now, which is no failure, so the client is kept.
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return false;
    if (count <= 0) {
        if (count < 0)
            netLog(kNetVerbose, "Reading from client: %s", std::strerror(errno));
        else
            netLog(kNetVerbose, "Client closed connection");
        freeClient(client);
        return false;
    }
    // Input is still taken off a closing socket, or the close would reset it and cut off the reply.
    if (client->queuedForClosing)
        return false;

    client->query.append(buffer, count);
    client->queryPeak = std::max(client->queryPeak, client->query.size());
    client->lastInteraction = serverState().unixTime;
    // The limit is tested after appending, so the query can exceed it by at most one read of 32768
    // bytes before the client is freed.
    if (client->query.size() <= serverState().config.queryBufferLimit)
        return true;
    netLog(kNetWarning, "Closing client that reached max query buffer length: %s (qbuf initial bytes: %s)",
           catClientInfoString("", client).c_str(), fmt::format("{:?}", client->query.substr(0, kLoggedBytes)).c_str());
    freeClient(client);
    return false;
}

} // namespace

void readQueryFromClientBnet(aeEventLoop*, int, void* data, int)
{
    auto* client = static_cast<serverClient*>(data);
    if (receive(client))
        processInputBufferBnet(client);
}

void readQueryFromClient(aeEventLoop*, int, void* data, int)
{
    receive(static_cast<serverClient*>(data));
}
