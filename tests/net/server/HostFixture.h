#pragma once

#include "net/server/BnetHttpServer.h"
#include "net/server/ServerClient.h"
#include "tests/net/NetFixture.h"

#include <fmt/format.h>

/// Echoes packets and WebSocket messages, and writes down what it hears. Command 99 makes it close the connection.
class TestHost final : public icBnetServer {
public:
    static constexpr unsigned kQuit = 99;

    using icBnetServer::OnConnect;
    using icBnetServer::OnDisconnect;
    using icBnetServer::OnProcessPacket;

    void OnConnect(icBnetHandler* handler) override
    {
        events.push_back("connect " + GetPeerAddress(handler).substr(0, 4));
    }
    void OnDisconnect(icBnetHandler*) override { events.emplace_back("disconnect"); }
    int OnProcessPacket(icBnetHandler* handler, icBnetPacket* packet) override
    {
        events.push_back(fmt::format("packet {}", packet->GetCmdType()));
        handler->Send(packet);
        return packet->GetCmdType() == kQuit ? -1 : 0;
    }

    void OnDisconnect(icBnetWsConnection*) override { events.emplace_back("gone"); }
    int OnProcessPacket(icBnetWsConnection* connection, const icBnetWsPacket* packet) override
    {
        constexpr const char* kNames[] = {"open", "close", "message", "pong", "error"};
        events.emplace_back(kNames[static_cast<int>(packet->event)]);
        if (packet->event == WsEvent::Message)
            connection->send(*static_cast<const std::string*>(packet->data));
        return 0;
    }

    std::vector<std::string> events;
};

/// A TestHost that listens on a free port of loopback.
class HostFixture : public NetFixture<TestHost> {
protected:
    void SetUp() override
    {
        engine.SetListenPort(port);
        engine.AddBindAddr("127.0.0.1");
        ASSERT_TRUE(engine.InitServer());
    }

    FileDescriptor connectAndSend(const std::string& bytes)
    {
        FileDescriptor socket(anetTcpConnect(nullptr, "127.0.0.1", port));
        anetEnableTcpNoDelay(nullptr, socket.get());
        sendTo(socket, bytes);
        return socket;
    }

    /// Pumps, and lets time pass too, until the condition holds.
    bool runUntil(const std::function<bool()>& condition)
    {
        return pumpUntil([&] {
            clock.advance(std::chrono::milliseconds(2));
            return condition();
        });
    }

    /// All that the host sends until it closes the connection.
    std::string receiveUntilClosed(const FileDescriptor& socket)
    {
        std::string bytes;
        EXPECT_TRUE(runUntil([&] { return receiveSome(socket, bytes, std::string::npos); }));
        return bytes;
    }

    /// Runs a program against the host and gives its output.
    std::string run(const std::string& command)
    {
        std::FILE* program = popen(command.c_str(), "r");
        std::string output = receiveUntilClosed(FileDescriptor(dup(fileno(program))));
        EXPECT_EQ(pclose(program), 0) << command;
        return output;
    }

    const int port = portOf(listenOnLoopback());
};
