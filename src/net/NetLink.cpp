#include "net/NetLink.h"

#include "net/EventLoop.h"

#include <new>

namespace {

constexpr std::size_t kReadSize = 16384;

netLinkAsyncContext* netLinkContextNew(const char* host, int port, int waitMs)
{
    const auto context = std::make_shared<netLinkAsyncContext>();
    context->self = context;
    context->socket.connect(host, port, waitMs);
    return context.get();
}

bool isReleased(const netLinkAsyncContext* context)
{
    return !context->self;
}

void netLinkAeReadEvent(aeEventLoop*, int, void* context, int)
{
    netLinkAsyncHandleRead(static_cast<netLinkAsyncContext*>(context));
}

void netLinkAeWriteEvent(aeEventLoop*, int, void* context, int)
{
    netLinkAsyncHandleWrite(static_cast<netLinkAsyncContext*>(context));
}

void arm(netLinkAsyncContext* context, int mask, aeFileProc handler)
{
    const int fd = context->socket.fd.get();
    const auto loop = context->loop.lock();
    if (loop && !(aeGetFileEvents(loop.get(), fd) & mask))
        aeCreateFileEvent(loop.get(), fd, mask, handler, context);
}

void disarm(netLinkAsyncContext* context, int mask)
{
    if (const auto loop = context->loop.lock())
        aeDeleteFileEvent(loop.get(), context->socket.fd.get(), mask);
}

/// Takes the context out of the loop and hands over its life, which ends with the last share.
std::shared_ptr<netLinkAsyncContext> netLinkAeCleanup(netLinkAsyncContext* context)
{
    disarm(context, kAeReadable | kAeWritable);
    context->loop.reset();
    return std::move(context->self);
}

void netLinkAsyncFreeContext(netLinkAsyncContext* context)
{
    const auto lastShare = netLinkAeCleanup(context);
    if (lastShare && context->socket.connected && context->onDisconnect)
        context->onDisconnect(context, context->socket.error ? -1 : 0);
}

/// Completes a connect that is under way. Returns whether the event may go on.
bool netLinkAsyncCheckConnected(netLinkAsyncContext* context)
{
    SocketContext& socket = context->socket;
    if (socket.connected)
        return true;
    socket.checkConnected();
    if (!socket.connected && !socket.error)
        return false;
    if (context->onConnect)
        context->onConnect(context, socket.connected ? 0 : -1);
    if (!socket.connected)
        netLinkFree(context);
    return !isReleased(context);
}

int netLinkBufferRead(netLinkAsyncContext* context)
{
    char buffer[kReadSize];
    std::size_t count = 0;
    if (netLinkBufferReadOnly(&context->socket, buffer, sizeof buffer, &count) != 0)
        return -1;
    if (count > 0 && context->onReceiveData) {
        context->inReceiveCallback = true;
        context->onReceiveData(buffer, count);
        context->inReceiveCallback = false;
    }
    return 0;
}

} // namespace

netLinkAsyncContext* netLinkConnect(const char* host, int port)
{
    return netLinkContextNew(host, port, SocketContext::kWaitForever);
}

netLinkAsyncContext* netLinkConnectWithTimeout(const char* host, int port, int milliseconds)
{
    return milliseconds > 0 ? netLinkContextNew(host, port, milliseconds) : netLinkConnect(host, port);
}

netLinkAsyncContext* netLinkAsyncConnect(const char* host, int port)
{
    return netLinkContextNew(host, port, SocketContext::kDoNotWait);
}

void netLinkWantRead(netLinkAsyncContext* context)
{
    arm(context, kAeReadable, netLinkAeReadEvent);
}
void netLinkWantWrite(netLinkAsyncContext* context)
{
    arm(context, kAeWritable, netLinkAeWriteEvent);
}

void netLinkWantWriteAndRead(netLinkAsyncContext* context)
{
    netLinkWantWrite(context);
    netLinkWantRead(context);
}

int netLinkWriteBuffer(netLinkAsyncContext* context, const char* data, std::size_t count)
{
    try {
        context->socket.output.append(data, count);
        return 0;
    } catch (const std::bad_alloc&) {
        return context->socket.fail(SocketContext::kOutOfMemory, "Out of memory");
    }
}

void netLinkAsyncHandleRead(netLinkAsyncContext* context)
{
    const auto share = context->self;
    if (!netLinkAsyncCheckConnected(context))
        return;
    if (netLinkBufferRead(context) != 0 || context->disconnecting)
        netLinkAsyncFreeContext(context);
}

void netLinkAsyncHandleWrite(netLinkAsyncContext* context)
{
    const auto share = context->self;
    if (!netLinkAsyncCheckConnected(context))
        return;
    bool done = false;
    if (netLinkBufferWrite(&context->socket, &done) != 0)
        return netLinkAsyncFreeContext(context);
    if (done)
        disarm(context, kAeWritable);
    netLinkWantRead(context);
}

void netLinkAsyncDisconnect(netLinkAsyncContext* context)
{
    context->disconnecting = true;
    if (!context->inReceiveCallback)
        netLinkAsyncFreeContext(context);
}

void netLinkFree(netLinkAsyncContext* context)
{
    netLinkAeCleanup(context);
}
