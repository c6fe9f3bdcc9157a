#pragma once

#include "net/EventLoop.h"

#include <string_view>

// The engine's start-up and shutdown, below the icBnetServer that a host talks to.

struct serverClient;

/// How the core reaches the object that runs it.
struct ServerBridge {
    void* data = nullptr;
    /// Runs when the kind of a connection has been detected.
    void (*onConnect)(void* data, serverClient* client) = nullptr;
    int (*onPacket)(void* data, serverClient* client, std::string_view bytes) = nullptr;
    /// Runs for every connection, detected or not.
    void (*onDisconnect)(void* data, serverClient* client) = nullptr;
    void (*onShutDown)(void* data) = nullptr;
};
extern ServerBridge _rbrigth;

/// Puts the configuration back to its defaults.
void InitServerConfig();
/// Prepares the process and creates the event loop, unless there is one, and opens the listeners. Returns 0 or -1.
int InitTCPServer();
/// Ends the loop and the listeners. The clients stay, because one of them may be in use.
void ExitServer();

/// Runs passes over those AeFlags without waiting, until one finds nothing to do. Returns the events handled.
int runPasses(int passes, int events);
/// Serves the sockets, and no timer, for a few passes in the middle of a long job. Returns the events handled.
int processEventsWhileBlocked();
/// The core's share of the engine's tick.
void serverCron();
void updateCachedTime();
int reGetServerHZ();
long long reCreateTimeEvent(long long milliseconds, aeTimeProc handler, void* data, aeFinalizerProc finalizer);
bool IsDeamonize();
