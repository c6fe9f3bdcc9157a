#pragma once

#include "net/SocketContext.h"

#include <functional>
#include <memory>

struct aeEventLoop;

/// One connection attempt under a connector: it moves raw bytes between a socket and three callbacks, driven by the
/// event loop. It releases itself when the connection ends, after telling its owner through onConnect (it never came
/// about) or onDisconnect. A callback may disconnect its own context.
struct netLinkAsyncContext {
    /// The status is 0, or -1 when the socket holds an error.
    using StatusCallback = std::function<void(const netLinkAsyncContext* context, int status)>;
    using DataCallback = std::function<void(const char* bytes, std::size_t count)>;

    SocketContext socket;
    StatusCallback onConnect;
    StatusCallback onDisconnect;
    DataCallback onReceiveData;
    /// Expires when the engine shuts down.
    std::weak_ptr<aeEventLoop> loop;
    bool inReceiveCallback = false;
    bool disconnecting = false;
    /// The context owns itself until it is released. An event handler takes a share while it runs callbacks.
    std::shared_ptr<netLinkAsyncContext> self;
};

/// The connects always give a context; a failure is held in its socket.
netLinkAsyncContext* netLinkConnect(const char* host, int port);
netLinkAsyncContext* netLinkConnectWithTimeout(const char* host, int port, int milliseconds);
/// Does not wait: the first event on the socket completes the connect.
netLinkAsyncContext* netLinkAsyncConnect(const char* host, int port);

/// These arm the socket's events in the context's loop. Arming an armed event does nothing.
void netLinkWantRead(netLinkAsyncContext* context);
void netLinkWantWrite(netLinkAsyncContext* context);
void netLinkWantWriteAndRead(netLinkAsyncContext* context);

/// Appends to the output buffer; -1 when memory runs out.
int netLinkWriteBuffer(netLinkAsyncContext* context, const char* data, std::size_t count);

void netLinkAsyncHandleRead(netLinkAsyncContext* context);
void netLinkAsyncHandleWrite(netLinkAsyncContext* context);

/// Releases the context, with onDisconnect if it was connected: at once, or when the receive callback has returned.
void netLinkAsyncDisconnect(netLinkAsyncContext* context);
/// Releases the context without a callback.
void netLinkFree(netLinkAsyncContext* context);
