#pragma once

#include "net/Anet.h"
#include "net/BnetPacket.h"
#include "net/BnetServer.h"
#include "net/EventLoop.h"
#include "net/FileDescriptor.h"
#include "support/Clock.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <thread>

inline std::string bytesOf(const icPacketBase& packet)
{
    return {packet.data(), static_cast<std::size_t>(packet.size())};
}

inline std::string packetBytes(unsigned command, const std::string& body = "")
{
    icBnetPacket packet;
    packet.Begin(command);
    packet.WriteBody(body.data(), static_cast<int>(body.size()));
    packet.End();
    return bytesOf(packet);
}

inline int portOf(const FileDescriptor& socket)
{
    int port = 0;
    anetSockName(socket.get(), nullptr, 0, &port);
    return port;
}

inline FileDescriptor listenOnLoopback(int port = 0)
{
    return FileDescriptor(anetTcpServer(nullptr, port, "127.0.0.1", 16));
}

inline void sendTo(const FileDescriptor& socket, const std::string& bytes)
{
    ASSERT_EQ(anetWrite(socket.get(), bytes.data(), static_cast<int>(bytes.size())), std::ssize(bytes));
}

/// The network engine on a virtual clock, with real sockets on loopback.
template <typename Engine = icBnetServer>
class NetFixture : public testing::Test {
protected:
    ~NetFixture() override { engine.OnShutDown(); }

    /// Pumps, with the clock standing still, until the condition holds. Gives up after some seconds of real time.
    bool pumpUntil(const std::function<bool()>& condition)
    {
        for (int tries = 0; tries < 10'000; ++tries) {
            if (condition())
                return true;
            if (engine.RunServerWhileBlocked(1) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    /// Lets time pass in steps of 10 ms.
    void pass(int milliseconds)
    {
        for (; milliseconds > 0; milliseconds -= 10) {
            clock.advance(std::chrono::milliseconds(10));
            engine.RunServerWhileBlocked(1);
        }
    }

    /// Pumps until the socket has given that many bytes, or has closed.
    std::string receive(const FileDescriptor& socket, std::size_t count = std::string::npos)
    {
        std::string bytes;
        EXPECT_TRUE(pumpUntil([&] { return receiveSome(socket, bytes, count); }));
        return bytes;
    }

    /// Appends what has arrived, and tells whether the count is reached or the socket has closed.
    static bool receiveSome(const FileDescriptor& socket, std::string& bytes, std::size_t count)
    {
        char buffer[65536];
        if (aeWait(socket.get(), kAeReadable, 0) <= 0)
            return false;
        const int got =
            anetRead_S(socket.get(), buffer, static_cast<int>(std::min(sizeof buffer, count - bytes.size())));
        bytes.append(buffer, std::max(got, 0));
        return got <= 0 || bytes.size() == count;
    }

    support::VirtualClock clock;
    Engine engine;
};
