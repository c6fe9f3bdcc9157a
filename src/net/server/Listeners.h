#pragma once

struct aeEventLoop;

/// Opens the listeners that are configured, unless some are open: the binary port, the HTTP port and the Unix socket.
/// All are served alike. Returns 0, or -1 with none left open.
int openListeningSockets();
void closeListeningSockets(bool unlinkUnixSocket);

/// The accept handlers for a listener of the host's own, whose connections become line clients.
void acceptTcpHandler(aeEventLoop* loop, int listener, void* data, int firedMask);
void acceptUnixHandler(aeEventLoop* loop, int listener, void* data, int firedMask);
