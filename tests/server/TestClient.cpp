/*
 * Speaks to the server over a real loopback socket from a test that also drives the server. Each
 * receive first calls the pump, then reads what has arrived and splits it into queued packets.
 * `await` takes packets from that queue up to the wanted one and leaves the later ones for the
 * next call, while `takeSeen` empties it completely.
 */
#include "tests/server/TestClient.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {
// Bounds the pump steps of one `await`, so that a missing packet ends in an exception instead of a
// hang.
constexpr int kMaxSteps = 3000;
}

TestClient::TestClient(int port, std::function<void()> pump)
    : m_socket(socket(AF_INET, SOCK_STREAM, 0)), m_pump(std::move(pump))
{
    const int yes = 1;
    // Sends small packets at once instead of holding them back to be merged.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
}

TestClient::~TestClient()
{
    close();
}

void TestClient::close()
{
    // The exchange with -1 makes a second call harmless, such as the destructor's after an
    // explicit close.
    if (m_socket >= 0)
        ::close(std::exchange(m_socket, -1));
}

// MSG_NOSIGNAL keeps a write to a closed connection from ending the test process with SIGPIPE.
void TestClient::sendBytes(std::string_view bytes)
{
    ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void TestClient::receive()
{
    m_pump();
    char data[4096];
    ssize_t size = 0;
    while ((size = recv(m_socket, data, sizeof data, MSG_DONTWAIT)) > 0) {
        icBnetPacket packet;
        // One read may hold several packets or part of one. The parser is a member, so it can
        // finish a split packet on a later read.
        for (std::size_t position = 0; std::cmp_less(position, size);)
            if (m_parser.ParseOnePacket(data, size, &packet, position) == icBnetPacketParser::kComplete)
                m_packets.push_back(packet);
    }
    // A size of 0 is an orderly close. When there is merely nothing to read, recv gives -1 with
    // another errno.
    m_isClosed |= size == 0 || errno == ECONNRESET;
}

icBnetPacket TestClient::await(Command command)
{
    for (int step = 0; step < kMaxSteps; ++step) {
        while (!m_packets.empty()) {
            const icBnetPacket packet = m_packets.front();
            m_packets.pop_front();
            m_seen.push_back(server::commandOf(packet));
            if (m_seen.back() == command)
                return packet;
        }
        receive();
    }
    throw std::runtime_error(fmt::format("command {} never came", static_cast<unsigned>(command)));
}

icBnetPacket TestClient::ask(const server::Message& request)
{
    // The request is parsed back into a packet just to learn its command number.
    icBnetPacket sent;
    sent.Copy(request.bytes().data(), static_cast<int>(request.bytes().size()));
    send(request);
    return await(server::commandOf(sent));
}

std::vector<TestClient::Command> TestClient::takeSeen()
{
    receive();
    // Packets taken here are reduced to their commands, so a later `await` cannot return them.
    for (const icBnetPacket& packet : std::exchange(m_packets, {}))
        m_seen.push_back(server::commandOf(packet));
    return std::exchange(m_seen, {});
}

bool TestClient::isClosedByServer()
{
    receive();
    receive();
    return m_isClosed;
}

// Blocks and does not call the pump, so the reply and the close must come without further steps
// from here.
std::string TestClient::readToEnd()
{
    std::string text;
    char data[4096];
    for (ssize_t size = 0; (size = recv(m_socket, data, sizeof data, 0)) > 0;)
        text.append(data, size);
    return text;
}
