#pragma once

struct aeEventLoop;

/// The read handler of a connection to the engine's own listeners, whose data is the serverClient. The first bytes
/// decide the kind of the connection: a request for the cross-domain policy, HTTP if they hold a whole request head,
/// and otherwise binary frames, each led by the 16-bit length of its rest.
void readQueryFromClientBnet(aeEventLoop* loop, int fd, void* data, int firedMask);
/// The read handler of a line client. It only gathers the input, which the host takes apart with LineProtocol.h.
void readQueryFromClient(aeEventLoop* loop, int fd, void* data, int firedMask);
