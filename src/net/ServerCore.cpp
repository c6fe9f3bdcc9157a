#include "net/ServerCore.h"

#include "net/NetLog.h"
#include "net/NetTime.h"
#include "net/Process.h"
#include "net/ServerState.h"
#include "net/server/Listeners.h"
#include "net/server/ServerClient.h"

ServerBridge _rbrigth;

namespace {

/// Room in the loop for the sockets and files that are not clients.
constexpr int kSpareSlots = 128;

int InitServer()
{
    netLog(kNetDebug, "server start now");
    setupSignalHandlers();
    adjustOpenFilesLimit();
    aeEventLoop* loop = aeCreateEventLoop(serverState().config.maxClients + kSpareSlots);
    if (!loop)
        return -1;
    serverState().loop.reset(loop, aeDeleteEventLoop);
    return openListeningSockets();
}

void prepareForShutdown()
{
    closeListeningSockets(true);
    netLog(kNetWarning, "Server is now ready to exit, bye bye...");
}

} // namespace

void InitServerConfig()
{
    serverState().config = {};
    updateCachedTime();
}

int InitTCPServer()
{
    if (serverState().loop)
        return openListeningSockets();
    if (IsDeamonize())
        daemonize();
    return InitServer();
}

void ExitServer()
{
    if (const auto loop = std::move(serverState().loop))
        aeStop(loop.get());
    prepareForShutdown();
}

int runPasses(int passes, int events)
{
    int total = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const auto loop = serverState().loop;
        const int handled = loop ? aeProcessEvents(loop.get(), events | kAeDontWait) : 0;
        if (handled == 0)
            break;
        total += handled;
    }
    return total;
}

int processEventsWhileBlocked()
{
    constexpr int kPasses = 4;
    return runPasses(kPasses, kAeFileEvents);
}

void serverCron()
{
    finishShutdownSignal([] {
        if (_rbrigth.onShutDown)
            _rbrigth.onShutDown(_rbrigth.data);
    });
    updateCachedTime();
    clientsCron();
    freeClientsInAsyncFreeQueueBnet();
}

void updateCachedTime()
{
    ServerState& state = serverState();
    state.unixTimeMs = mstime();
    state.unixTime = state.unixTimeMs / 1000;
}

int reGetServerHZ()
{
    return serverState().config.hz;
}

long long reCreateTimeEvent(long long milliseconds, aeTimeProc handler, void* data, aeFinalizerProc finalizer)
{
    aeEventLoop* loop = serverState().loop.get();
    return loop ? aeCreateTimeEvent(loop, milliseconds, handler, data, finalizer) : kAeError;
}

bool IsDeamonize()
{
    return serverState().config.daemonize;
}
