#include "net/SocketContext.h"

#include "net/AddressList.h"
#include "net/EventLoop.h"
#include "net/FrameBytes.h"
#include "net/NetLog.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstring>

namespace {

// Counted in waits rather than read from the clock, which stands still during scripted play.
constexpr int kFlushWaits = 25;
constexpr int kFlushWaitMs = 10;

ssize_t netRead(int fd, char* buffer, std::size_t size)
{
    return recv(fd, buffer, size, 0);
}
ssize_t netWrite(int fd, const char* data, std::size_t count)
{
    return send(fd, data, count, MSG_NOSIGNAL);
}

bool shouldTryAgain()
{
    return errno == EAGAIN || errno == EINTR;
}

void connectTo(SocketContext& context, const addrinfo& address, int waitMs)
{
    context.fd = FileDescriptor(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int fd = context.fd.get();
    if (fd < 0 || (connect(fd, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)) {
        context.failWithErrno(errno);
        return;
    }
    // Requests are small, and the player is waiting for each.
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (waitMs == SocketContext::kDoNotWait)
        return;
    aeWait(fd, kAeWritable, waitMs);
    context.checkConnected();
    if (!context.connected && !context.error)
        context.failWithErrno(ETIMEDOUT);
}

} // namespace

void SocketContext::connect(const char* host, int port, int waitMs)
{
    const AddressList addresses(host, port);
    if (addresses.error())
        fail(kOtherError, addresses.error());
    for (const addrinfo* address : addresses) {
        *this = SocketContext();
        connectTo(*this, *address, waitMs);
        if (!error)
            return;
    }
}

void SocketContext::checkConnected()
{
    int pending = 0;
    socklen_t size = sizeof pending;
    if (getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &pending, &size) != 0)
        pending = errno;
    if (pending != 0 && pending != EINPROGRESS) {
        failWithErrno(pending);
        return;
    }
    // No error is not yet a connection: the event may have been meant for an earlier socket with the same number.
    sockaddr_storage peer;
    size = sizeof peer;
    connected = getpeername(fd.get(), reinterpret_cast<sockaddr*>(&peer), &size) == 0;
}

int SocketContext::fail(Error code, std::string text)
{
    error = code;
    errorText = std::move(text);
    return -1;
}

int SocketContext::failWithErrno(int number)
{
    return fail(kIoError, std::strerror(number));
}

int netLinkBufferWrite(SocketContext* socket, bool* done)
{
    if (socket->error)
        return -1;
    if (!socket->output.empty()) {
        const ssize_t written = netWrite(socket->fd.get(), socket->output.data(), socket->output.size());
        if (written >= 0)
            socket->output.erase(0, written);
        else if (!shouldTryAgain())
            return socket->failWithErrno(errno);
    }
    *done = socket->output.empty();
    return 0;
}

int netLinkFlush(SocketContext* socket)
{
    bool done = false;
    for (int waits = 0; netLinkBufferWrite(socket, &done) == 0; ++waits) {
        if (done)
            return 0;
        if (waits < kFlushWaits)
            aeWait(socket->fd.get(), kAeWritable, kFlushWaitMs);
        else
            socket->failWithErrno(ETIMEDOUT);
    }
    netLog(kNetWarning, "Write Buffer Error");
    return -1;
}

int netLinkBufferReadOnly(SocketContext* socket, char* buffer, std::size_t size, std::size_t* count)
{
    *count = 0;
    if (socket->error)
        return -1;
    const ssize_t received = netRead(socket->fd.get(), buffer, size);
    if (received == 0)
        return socket->fail(SocketContext::kEndOfStream, "Server closed the connection");
    if (received < 0)
        return shouldTryAgain() ? 0 : socket->failWithErrno(errno);
    *count = received;
    return 0;
}

int netLinkReaderGetReply(std::string* input, std::string* reply)
{
    reply->clear();
    if (input->size() < kFramePrefixSize)
        return 0;
    const std::size_t length = ReadHost_SHORT(*input, 0);
    if (length == 0)
        return -1;
    if (input->size() >= kFramePrefixSize + length) {
        reply->assign(*input, 0, kFramePrefixSize + length);
        input->erase(0, reply->size());
    }
    return 0;
}
