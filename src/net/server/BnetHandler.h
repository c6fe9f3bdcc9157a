#pragma once

#include "net/LXTimerEvent.h"

#include <cstddef>
#include <string>

class icBnetPacket;
struct serverClient;

/// One accepted connection as the host sees it; the engine deletes it after OnDisconnect. When an idle time is
/// configured, it probes a silent peer with an empty packet and closes the connection if that goes unanswered.
class icBnetHandler : public CTimerOutCallBack {
public:
    icBnetHandler();

    /// These queue a copy of the bytes. They return 0, or -1 when the connection is gone.
    int Send(const icBnetPacket* packet) const;
    int Send(const char* bytes, std::size_t count) const;
    /// Closes once the output is written. Returns 1, or 0 when the connection is gone.
    int CloseSocket() const;
    /// Closes after that time.
    void shutDown(int milliseconds) const { m_closeTimer.Start(milliseconds); }

    /// Both outlast the connection.
    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }
    void SetSocketFD(int fd) { m_socketFd = fd; }
    int GetSocketFD() const { return m_socketFd; }
    /// The peer's address and port; empty when the connection is gone.
    std::string GetAddr() const;
    void SetUserData(void* data) { m_userData = data; }
    void* GetUserData() const { return m_userData; }
    void SetContext(serverClient* client) { m_client = client; }
    serverClient* GetContext() const { return m_client; }

    /// Starts a full idle period, if one is configured.
    void StartIdleTimer();
    int TimerOutCallBack(unsigned id) override;

private:
    void SendHeartbeatToClient();

    int m_id = 0;
    int m_socketFd = 0;
    serverClient* m_client = nullptr;
    void* m_userData = nullptr;
    bool m_probeSent = false;
    CLXTimerEvent m_idleTimer;
    /// Routes are handed a const connection, and may close it all the same.
    mutable CLXTimerEvent m_closeTimer;
};
