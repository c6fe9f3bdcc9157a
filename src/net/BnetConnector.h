#pragma once

#include "net/LXTimerEvent.h"

#include <cstddef>
#include <memory>
#include <string>

class icBnetPacket;
class icBnetPacketParser;
struct netLinkAsyncContext;

/// One outgoing TCP connection to a game server, kept alive by an optional reconnect timer. A subclass receives the
/// notifications, on the main thread, from the pass of an icBnetServer that was started before the first connect.
/// A notification may send, close and connect again, but must not delete the connector.
class icBnetConnector : public CTimerOutCallBack {
public:
    /// The reasons given to OnDisconnect.
    enum Reason : int { kClosedHere = 0, kBroken = 1, kConnectFailed = 2 };

    icBnetConnector();
    /// Drops the connection without a notification.
    ~icBnetConnector() override;

    int TimerOutCallBack(unsigned id) override;
    virtual void OnConnect() = 0;
    virtual void OnDisconnect(int reason) = 0;
    /// The packet is lent for the call. The result is not used.
    virtual int OnProcessPacket(icBnetPacket* packet) = 0;

    /// The connects close what is open, and return 0 when under way or done and 1 when they failed at once.
    int ConnectServer(const char* host, int port, int timeoutMs = 0);
    int ConnectAsyn(const char* host, int port);
    /// Blocks until connected; no OnConnect follows. A timeout of zero means none.
    int Connect(const char* host, int port, int timeoutMs);
    int Reconnect();
    /// Writes out what is queued, for a bounded time, and closes.
    int CloseConnection();
    bool IsConnected() const;

    /// Returns the reply when one is wanted and arrives, otherwise null.
    std::unique_ptr<icBnetPacket> Send(const icBnetPacket* packet, bool wantReply);
    /// Queues the packet for the next pass, also while still connecting. Returns -1 without a connection.
    int SendPacketAsyn(const icBnetPacket* packet);
    int SendRawData(const char* data, std::size_t count);
    /// Writes the packet before it returns.
    int SendPacket(const icBnetPacket* packet);
    std::unique_ptr<icBnetPacket> SendPacketWithReply(const icBnetPacket* packet);
    std::unique_ptr<icBnetPacket> GetReplyPacket();
    std::unique_ptr<icBnetPacket> GetReplyPacketSyns();

    void SetAutoReconnect(bool on) { m_autoReconnect = on; }
    bool GetAutoReconnect() const { return m_autoReconnect; }
    void SetReconnectTime(int milliseconds) { m_reconnectTime = milliseconds; }
    int GetReconnectTime() const { return m_reconnectTime; }
    void SetAsyn(bool on) { m_asyncConnect = on; }
    void SetSendAsyn(bool on) { m_asyncSend = on; }
    void StartReconnectTimer();
    void StopReconnectTimer() { m_reconnectTimer.Stop(); }

    const char* GetErrorMsg() const;
    int GetErrorNo() const;

    /// Feeds received bytes to the parser and delivers every whole packet.
    void OnParser(const char* data, std::size_t count);

private:
    static int CheckContext(const netLinkAsyncContext* context);
    int open(std::string host, int port, int timeoutMs, bool async);
    void SetContext(netLinkAsyncContext* context);
    void giveUp(const char* why);
    void contextConnected(const netLinkAsyncContext* context, int status);
    void contextDisconnected(const netLinkAsyncContext* context, int status);
    void contextEnded(const netLinkAsyncContext* context, Reason reason);

    std::string m_host;
    int m_port = 0;
    int m_connectTimeout = 0;
    /// A context releases itself when its connection ends, and says so first.
    netLinkAsyncContext* m_context = nullptr;
    /// Counts the connects, so that a read can tell that its connection has been replaced.
    unsigned m_attempt = 0;
    bool m_asyncConnect = true;
    bool m_asyncSend = true;
    bool m_autoReconnect = false;
    int m_reconnectTime = 2000;
    std::unique_ptr<icBnetPacketParser> m_parser;
    CLXTimerEvent m_reconnectTimer;
};
