#pragma once

#include <cstdint>
#include <memory>
#include <string>

class icBnetHandler;
class icBnetHttpConnection;
class icBnetHttpRequest;
class icBnetHttpServer;
class icBnetPacket;
class icBnetWsConnection;
class icBnetWsPacket;

/// The face of the network engine. Constructing it loads the defaults, InitServer creates the event loop and the timer
/// wheel, and RunServerWhileBlocked, called once a frame, moves every connector and timer along without waiting.
/// There is one engine in a process; its loop outlives this object, so connectors may be deleted after it.
/// A host that sets a port or a Unix socket also accepts binary, HTTP and WebSocket connections; the game sets none.
class icBnetServer {
public:
    icBnetServer();
    icBnetServer(const icBnetServer&) = delete;
    icBnetServer& operator=(const icBnetServer&) = delete;
    virtual ~icBnetServer();

    /// Ends the timers and the loop. Also runs after SIGINT or SIGTERM, just before the process ends.
    virtual void OnShutDown();

    // A host that listens overrides these. A result other than 0 closes a binary connection, and answers a request
    // with 404.
    virtual void OnConnect(icBnetHandler*) {}
    virtual void OnDisconnect(icBnetHandler*) {}
    virtual int OnProcessPacket(icBnetHandler*, icBnetPacket*) { return -1; }
    virtual void OnConnect(icBnetHttpConnection*) {}
    virtual void OnDisconnect(icBnetHttpConnection*) {}
    virtual int OnProcessPacket(icBnetHttpConnection*, const icBnetHttpRequest*) { return -1; }
    virtual void OnDisconnect(icBnetWsConnection*) {}
    virtual int OnProcessPacket(icBnetWsConnection*, const icBnetWsPacket*) { return -1; }

    bool InitServer();
    /// Runs up to that many passes that do not wait, and returns the number of events handled.
    int RunServerWhileBlocked(int passes);
    /// Runs waiting passes until the loop is stopped.
    void RunServer();
    void RunServerOnce();
    /// Fires the timers that are due.
    void ServerCorn();
    bool IsRunning() const { return false; }
    std::int64_t GetUnixTime() const;

    icBnetHttpServer* GetHttpServer() const { return m_httpServer.get(); }
    /// Closes the connection once its output is written. False when it is gone already.
    bool CloseSocket(const icBnetHandler* handler);
    std::string GetPeerAddress(const icBnetHandler* handler) const;
    /// Hands the HTTP connection's client over to the WebSocket connection.
    bool UpgradeWebsocket(icBnetHttpConnection* from, std::shared_ptr<icBnetWsConnection> to);

    // The configuration; set it before InitServer.
    void SetListenPort(int port);
    int GetListenPort() const;
    void SetHttpListenPort(int port);
    int GetHttpListenPort() const;
    void SetMaxClient(int count);
    void AddBindAddr(const char* address);
    void SetUnixSocket(const char* path);
    /// Takes an octal number of at most 700.
    void SetUnixSocketPerm(const char* octal);
    void SetTcpKeepAlive(int seconds);
    void SetMaxIdleTime(int seconds);
    void SetTcpBackLog(int backlog);
    void SetDeamonize(int on);
    /// "debug", "verbose", "notice" or "warning"; anything else means debug.
    void SetLogLevel(const char* name);
    /// The file that a daemon logs to.
    void SetLogName(const char* path);

private:
    void Init();
    void InitServerCorn();
    void cancelTick();

    std::unique_ptr<icBnetHttpServer> m_httpServer;
    long long m_tickId = -1;
};
