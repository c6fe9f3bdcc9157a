#pragma once

#include "net/EventLoop.h"

// The engine's start-up and shutdown, below the icBnetServer that a host talks to.

/// How the core reaches the object that runs it.
struct ServerBridge {
    void* data = nullptr;
    void (*onShutDown)(void* data) = nullptr;
};
extern ServerBridge _rbrigth;

/// Puts the configuration back to its defaults.
void InitServerConfig();
/// Prepares the process and creates the event loop, unless there is one. Returns 0 or -1.
int InitTCPServer();
void ExitServer();

/// The core's share of the engine's tick.
void serverCron();
void updateCachedTime();
int reGetServerHZ();
long long reCreateTimeEvent(long long milliseconds, aeTimeProc handler, void* data, aeFinalizerProc finalizer);
bool IsDeamonize();
