#pragma once

#include "net/BnetPacketParser.h"
#include "server/transport/Message.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// One raw connection to the server. While it waits for a packet it calls `pump`, which steps the server.
class TestClient {
public:
    using Command = protocol::Command;

    TestClient(int port, std::function<void()> pump);
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    void send(const server::Message& message) { sendBytes(message.bytes()); }
    void sendBytes(std::string_view bytes);

    /// The next packet with that command; those before it are only noted in `seen`. Throws when none comes.
    icBnetPacket await(Command command);
    /// Sends a request and awaits the reply of the same number.
    icBnetPacket ask(const server::Message& request);
    /// Lets the server answer, and gives the commands that arrived since the last call.
    std::vector<Command> takeSeen();

    bool isClosedByServer();
    void close();

    /// Reads until the server closes, for HTTP.
    std::string readToEnd();

private:
    void receive();

    int m_socket;
    std::function<void()> m_pump;
    icBnetCPacketParser m_parser;
    std::deque<icBnetPacket> m_packets;
    std::vector<Command> m_seen;
    bool m_isClosed = false;
};
