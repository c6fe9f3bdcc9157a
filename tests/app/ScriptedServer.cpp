/*
 * Stands in for a game server inside the test's own thread, over real loopback sockets. Questions
 * such as take, count and isConnected run poll first, which accepts waiting clients and has
 * receive turn their bytes into packets in m_received. Packets stay there in order of arrival
 * until taken, even after their connection has gone. Nothing moves between calls, so a test has to
 * keep asking while it lets the client run.
 */
#include "tests/app/ScriptedServer.h"

#include "net/BnetPacketParser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

// Owns the accepted socket and closes it on destruction. It is held by unique_ptr, so that moving
// entries within m_connections never copies the descriptor and closes it twice.
struct ScriptedServer::Connection {
    explicit Connection(int accepted) : socket(accepted) {}
    ~Connection() { close(socket); }

    const int socket;
    icBnetCPacketParser parser;
};

namespace {

struct FieldWriter {
    icBnetPacket& packet;

    void operator()(std::uint8_t value) const { packet.WriteByte(value); }
    void operator()(std::int16_t value) const { packet.WriteShort(value); }
    void operator()(int value) const { packet.WriteInt(value); }
    void operator()(std::int64_t value) const { packet.WriteInt64(value); }
    void operator()(const std::string& value) const { packet.WriteString(value); }
};

void switchOn(int socket, int level, int option)
{
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

} // namespace

icBnetPacket ScriptedServer::packet(protocol::Command command, const std::vector<Field>& fields)
{
    icBnetPacket packet;
    packet.Begin(static_cast<unsigned>(command));
    for (const Field& field : fields)
        std::visit(FieldWriter{packet}, field);
    packet.End();
    return packet;
}

ScriptedServer::ScriptedServer()
{
    setListening(true);
}

ScriptedServer::~ScriptedServer()
{
    close(m_listener);
}

void ScriptedServer::setListening(bool listening)
{
    // A socket stays bound either way, so that no other test can take the port.
    if (m_listener >= 0)
        close(m_listener);
    // Non-blocking, because poll accepts until there is nobody left and would otherwise hang
    // there.
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Lets a later call bind the same port again while connections accepted earlier still linger
    // on it.
    switchOn(m_listener, SOL_SOCKET, SO_REUSEADDR);

    // On the first call m_port is 0 and the system picks a free port. The number read back below
    // is used by later calls, so the client's address for the server stays valid.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    if (listening)
        listen(m_listener, SOMAXCONN);
}

void ScriptedServer::poll()
{
    for (int accepted; (accepted = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ++m_accepted) {
        // Sends small packets at once instead of holding them back to be joined.
        switchOn(accepted, IPPROTO_TCP, TCP_NODELAY);
        m_connections.push_back(std::make_unique<Connection>(accepted));
    }
    std::erase_if(m_connections, [this](const auto& connection) { return !receive(*connection); });
}

/// False once the client has closed the connection.
bool ScriptedServer::receive(Connection& connection)
{
    char bytes[4096];
    ssize_t size = 0;
    while ((size = recv(connection.socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
        icBnetPacket packet;
        // The loop has no step of its own: ParseOnePacket moves place on. One read may hold
        // several packets or end inside one, which is why the parser lives as long as the
        // connection.
        for (std::size_t place = 0; place < static_cast<std::size_t>(size);) {
            if (connection.parser.ParseOnePacket(bytes, size, &packet, place) == icBnetPacketParser::kComplete)
                m_received.push_back(packet);
        }
    }
    // EAGAIN means that the client is merely silent. A size of 0 is an orderly close, and any
    // other error also makes poll drop the connection.
    return size < 0 && errno == EAGAIN;
}

std::optional<icBnetPacket> ScriptedServer::take(protocol::Command command)
{
    poll();
    const auto found = std::ranges::find(m_received, static_cast<unsigned>(command), &icBnetPacket::GetCmdType);
    if (found == m_received.end())
        return std::nullopt;
    // Copied first, since erasing destroys the element that found points to.
    const icBnetPacket packet = *found;
    m_received.erase(found);
    return packet;
}

int ScriptedServer::count(protocol::Command command)
{
    poll();
    return static_cast<int>(std::ranges::count(m_received, static_cast<unsigned>(command), &icBnetPacket::GetCmdType));
}

int ScriptedServer::connections()
{
    poll();
    return m_accepted;
}

bool ScriptedServer::isConnected()
{
    poll();
    return !m_connections.empty();
}

void ScriptedServer::send(const icBnetPacket& packet)
{
    ASSERT_TRUE(isConnected()) << "nobody to send command " << packet.GetCmdType() << " to";
    // Without MSG_NOSIGNAL, writing to a client that has just gone would end the whole test
    // program with SIGPIPE.
    ASSERT_EQ(::send(m_connections.back()->socket, packet.data(), packet.size(), MSG_NOSIGNAL), packet.size());
}

void ScriptedServer::dropConnections()
{
    // Polling first also catches a client that is still waiting to be accepted, and keeps what it
    // has already sent.
    poll();
    m_connections.clear();
}
