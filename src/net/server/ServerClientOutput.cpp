/*
 * Queues output for clients and writes it when their sockets become writable. Bytes enter the
 * fixed buffer first and the list once the buffer cannot take them, and they leave in the same
 * order. Pending output implies a registered write handler, so prepareClientToWriteBnet must run
 * before anything is added to an idle client. The handler removes itself when all is written, and
 * then frees a client marked closeAfterReply.
 */
#include "net/server/ServerClient.h"

#include "net/NetLog.h"
#include "net/ServerState.h"

#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace {

/// One busy connection must not hold the loop for long.
constexpr std::size_t kMaxWritePerEvent = 65536;

/// Writes from the oldest stage of output, and drops that stage when it is done.
ssize_t writeOnce(serverClient& client)
{
    // The buffer is always older than the list, because nothing enters it while the list holds
    // chunks.
    const bool fromBuffer = client.replyBufferSize > 0;
    const std::string_view stage =
        fromBuffer ? std::string_view(client.replyBuffer.data(), client.replyBufferSize) : client.replyList.front();
    const int fd = client.socket.get();
    const ssize_t written = send(fd, stage.data() + client.sentLength, stage.size() - client.sentLength, MSG_NOSIGNAL);
    if (written < 0)
        return written;
    netLog(kNetWarning, "Pos%d, Send Msg To Client, FD: [%d], Len: [%d]", fromBuffer ? 1 : 2, fd,
           static_cast<int>(written));
    client.lastInteraction = serverState().unixTime;
    // A partial write keeps its stage: after 4000 of 10000 bytes, the next call sends the
    // remaining 6000.
    client.sentLength += written;
    if (client.sentLength == stage.size()) {
        client.sentLength = client.replyBufferSize = 0;
        if (!fromBuffer)
            client.replyList.pop_front();
    }
    return written;
}

void writeReplyToClientBnet(aeEventLoop*, int fd, void* data, int)
{
    auto* client = static_cast<serverClient*>(data);
    // The limit is tested between writes, so the last one may carry the total beyond it.
    for (std::size_t total = 0; client->hasOutput() && total <= kMaxWritePerEvent;) {
        const ssize_t written = writeOnce(*client);
        if (written >= 0) {
            total += written;
        } else if (errno == EAGAIN || errno == EINTR) {
            return;
        } else {
            netLog(kNetVerbose, "Error writing to client: %s", std::strerror(errno));
            // The record is gone after this, so nothing may touch client any more.
            return freeClient(client);
        }
    }
    if (client->hasOutput())
        return;
    // An idle socket is nearly always writable, so a handler left in place would fire on every
    // pass of the loop.
    unwatchSocket(fd, kAeWritable);
    if (client->closeAfterReply)
        freeClient(client);
}

} // namespace

int prepareClientToWriteBnet(serverClient* client)
{
    if (client->hasOutput() || watchSocket(client->socket.get(), kAeWritable, writeReplyToClientBnet, client))
        return 0;
    freeClientAsync(client);
    return -1;
}

void addReplyStringBnet(serverClient* client, std::string_view bytes)
{
    if (client->closeAfterReply || prepareClientToWriteBnet(client) != 0)
        return;
    // With 16000 bytes buffered, 384 are free, so a piece of 500 starts the list. A following
    // piece of 10 would fit the buffer but must queue behind it to keep the order.
    if (client->replyList.empty() && bytes.size() <= client->replyBuffer.size() - client->replyBufferSize)
        client->replyBufferSize += bytes.copy(client->replyBuffer.data() + client->replyBufferSize, bytes.size());
    else
        client->replyList.emplace_back(bytes);
}

void addReply(serverClient* client, std::string_view bytes)
{
    // An empty chunk holds the place of a count, and is overwritten later.
    std::list<std::string>& chunks = client->replyList;
    const bool joins = !chunks.empty() && !chunks.back().empty() &&
                       chunks.back().size() + bytes.size() <= serverClient::kReplyBufferSize;
    // Joining bypasses addReplyStringBnet, so closeAfterReply is checked here too. The write
    // handler is already registered, as the list is not empty.
    if (joins && !client->closeAfterReply)
        chunks.back() += bytes;
    else
        addReplyStringBnet(client, bytes);
}

void copyClientOutputBuffer(serverClient* destination, const serverClient* source)
{
    if (destination == source || prepareClientToWriteBnet(destination) != 0)
        return;
    destination->replyBufferSize = source->replyBufferSize;
    std::copy_n(source->replyBuffer.begin(), source->replyBufferSize, destination->replyBuffer.begin());
    destination->replyList = source->replyList;
    // The old offset belonged to the replaced output.
    destination->sentLength = 0;
}
