#pragma once

#include "net/BnetPacket.h"
#include "protocol/Commands.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// A game server on a free loopback port that says only what its test tells it to, and keeps what the client sends. It
/// has no thread: every question first takes in what has arrived.
class ScriptedServer {
public:
    /// One field of a body. A plain number is an Int and a text a String.
    using Field = std::variant<std::uint8_t, std::int16_t, int, std::int64_t, std::string>;

    static icBnetPacket packet(protocol::Command command, const std::vector<Field>& fields = {});

    ScriptedServer();
    ~ScriptedServer();

    std::uint16_t port() const { return m_port; }

    /// Removes and gives the oldest packet of that command.
    std::optional<icBnetPacket> take(protocol::Command command);
    /// How many packets of that command have arrived and were not taken.
    int count(protocol::Command command);
    /// How many connections the client has made so far, and whether one is open now.
    int connections();
    bool isConnected();

    /// Sends on the newest open connection.
    void send(const icBnetPacket& packet);
    void send(protocol::Command command, const std::vector<Field>& fields = {}) { send(packet(command, fields)); }

    void dropConnections();
    /// While it does not listen, connecting is refused.
    void setListening(bool listening);

private:
    struct Connection;

    void poll();
    bool receive(Connection& connection);

    int m_listener = -1;
    std::uint16_t m_port = 0;
    int m_accepted = 0;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::list<icBnetPacket> m_received;
};
