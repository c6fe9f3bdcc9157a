#include "server/transport/Listener.h"

#include "net/BnetPacketParser.h"
#include "server/Options.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>

namespace server {
namespace {

using asio::ip::tcp;
using support::Clock;

/// A full read ends a link's share of the step, so that a flooding client cannot hold up the others.
constexpr std::size_t kReadSize = 64 * 1024;
/// A client this far behind has stopped reading.
constexpr std::size_t kMaxBacklog = 4 * 1024 * 1024;

struct Link {
    explicit Link(tcp::socket accepted) : socket(std::move(accepted))
    {
        asio::error_code ignored;
        socket.non_blocking(true, ignored);
        socket.set_option(tcp::no_delay(true), ignored);
    }

    void read(LinkId id, Listener::Handler& handler)
    {
        char data[kReadSize];
        while (!isClosing) {
            asio::error_code error;
            const std::size_t size = socket.read_some(asio::buffer(data), error);
            if (error) {
                isBroken = error != asio::error::would_block;
                isClosing = isBroken;
                return;
            }
            dispatch(id, handler, data, size);
            if (size == kReadSize)
                return;
        }
    }

    void dispatch(LinkId id, Listener::Handler& handler, const char* data, std::size_t size)
    {
        icBnetPacket packet;
        for (std::size_t position = 0; position < size && !isClosing;) {
            const int result = parser.ParseOnePacket(data, size, &packet, position);
            if (result == icBnetPacketParser::kComplete)
                arrive(id, handler, packet);
            else if (result != icBnetPacketParser::kNeedMore)
                isClosing = isEndedHere = true;
        }
    }

    void arrive(LinkId id, Listener::Handler& handler, icBnetPacket& packet)
    {
        if (arrivalDelay == Clock::Duration{} && arriving.empty())
            return handler.onPacket(id, packet);
        arriving.emplace_back(readAt + arrivalDelay, std::string(packet.data(), packet.size()));
    }

    /// Hands over the packets that a slow network has held back until `now`.
    /// What the client sent before it ended the link still comes; a link that the server ends takes no more.
    void deliver(LinkId id, Listener::Handler& handler, Clock::Duration now)
    {
        icBnetPacket packet;
        while (!isEndedHere && !arriving.empty() && arriving.front().first <= now) {
            const std::string bytes = std::move(arriving.front().second);
            arriving.pop_front();
            if (packet.Copy(bytes.data(), static_cast<int>(bytes.size())))
                handler.onPacket(id, packet);
        }
        if (isEndedHere)
            arriving.clear();
    }

    /// Moves what is due by `now` to the output, the earlier of the two queues first.
    void release(Clock::Duration now)
    {
        for (;;) {
            const bool isHeldDue = !held.empty() && held.front().first <= now;
            const bool isBesideDue = !beside.empty() && beside.front().first <= now;
            if (!isHeldDue && !isBesideDue)
                return;
            auto& queue = isHeldDue && (!isBesideDue || held.front().first <= beside.front().first) ? held : beside;
            output += queue.front().second;
            queue.pop_front();
        }
    }

    void queue(std::string_view bytes, Clock::Duration due, Listener::Lane lane)
    {
        if (lane == Listener::Lane::Beside && due < holdsUntil)
            beside.emplace_back(due, bytes);
        else
            held.emplace_back(std::max(due, holdsUntil), bytes);
    }

    /// What a link that ends while it holds messages still owes is never written.
    void dropWhatIsHeld(Clock::Duration now)
    {
        if (holdsUntil > now)
            std::erase_if(held, [&](const auto& message) { return message.first >= holdsUntil; });
    }

    void write()
    {
        if (output.empty())
            return;
        asio::error_code error;
        output.erase(0, socket.write_some(asio::buffer(output), error));
        // A failed write is left for the next read to notice, which first hands over the client's last packets.
        if (output.size() > kMaxBacklog)
            isClosing = isBroken = true;
    }

    /// Whether an ending link has nothing left to write, or nobody to write it to, and nothing left to read.
    bool isDone() const { return (isBroken || (held.empty() && beside.empty())) && arriving.empty(); }

    tcp::socket socket;
    icBnetCPacketParser parser;
    std::string output;
    /// Messages that a slow network still holds, by the time they are due.
    std::deque<std::pair<Clock::Duration, std::string>> held;
    /// Messages that go past what the link holds back on purpose, by the time they are due.
    std::deque<std::pair<Clock::Duration, std::string>> beside;
    /// Nothing sent in order goes out before then.
    Clock::Duration holdsUntil{};
    /// Packets that have come, and that a slow network would still carry, by the time they are due.
    std::deque<std::pair<Clock::Duration, std::string>> arriving;
    Clock::Duration readAt{};
    Clock::Duration arrivalDelay{};
    /// No more is read, and the link ends once it is done.
    bool isClosing = false;
    /// The socket failed or was cut: what is left unwritten is lost.
    bool isBroken = false;
    /// The server closed or cut it, and reads no more.
    bool isEndedHere = false;
};

} // namespace

PortUnavailable::PortUnavailable(int port)
    : std::runtime_error(fmt::format("port {} is in use or not allowed; is another server running?", port))
{}

struct Listener::Sockets {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::uint16_t port = 0;
    std::map<LinkId, Link> links;
    LinkId lastId = kNoLink;
    Clock::Duration now{};
    Clock::Duration delay{};
    Clock::Duration arrivalDelay{};
    Clock::Duration turnAwayUntil{};
    LinkId muted = kNoLink;
};

Listener::Listener(std::uint16_t port) : m_sockets(std::make_unique<Sockets>())
{
    try {
        m_sockets->acceptor = tcp::acceptor(m_sockets->io, {asio::ip::make_address(kLoopback), port}, true);
    } catch (const asio::system_error&) {
        throw PortUnavailable(port);
    }
    m_sockets->acceptor.non_blocking(true);
    m_sockets->port = m_sockets->acceptor.local_endpoint().port();
}

Listener::~Listener() = default;

std::uint16_t Listener::port() const
{
    return m_sockets->port;
}

void Listener::receive(Handler& handler, Clock::Duration now)
{
    m_sockets->now = now;
    auto& links = m_sockets->links;
    for (asio::error_code error; !error;) {
        tcp::socket socket = m_sockets->acceptor.accept(error);
        if (!error && now >= m_sockets->turnAwayUntil)
            links.try_emplace(++m_sockets->lastId, std::move(socket));
    }

    // Oldest first: when a client reconnects, its old link has ended before the new one logs in.
    for (auto entry = links.begin(); entry != links.end();) {
        const LinkId id = entry->first;
        Link& link = entry->second;
        link.readAt = now;
        link.arrivalDelay = m_sockets->arrivalDelay;
        link.read(id, handler);
        link.deliver(id, handler, now);
        link.release(now);
        if (!link.isClosing || !link.isDone()) {
            ++entry;
            continue;
        }
        if (!link.isBroken)
            link.write();
        entry = links.erase(entry);
        handler.onClosed(id);
    }
}

void Listener::send(LinkId link, const Message& message, Lane lane)
{
    if (link == m_sockets->muted)
        return;
    if (onSend)
        onSend(message.packet());
    const auto entry = m_sockets->links.find(link);
    if (entry != m_sockets->links.end() && !entry->second.isClosing)
        entry->second.queue(message.bytes(), m_sockets->now + m_sockets->delay, lane);
}

void Listener::flush(Clock::Duration now)
{
    m_sockets->now = now;
    for (auto& [id, link] : m_sockets->links) {
        link.release(now);
        link.write();
    }
}

void Listener::holdBack(Clock::Duration delay)
{
    m_sockets->delay = delay;
}

void Listener::holdBackArrivals(support::Clock::Duration delay)
{
    m_sockets->arrivalDelay = delay;
}

void Listener::holdLink(LinkId link, Clock::Duration time)
{
    if (const auto entry = m_sockets->links.find(link); entry != m_sockets->links.end()) {
        Clock::Duration& until = entry->second.holdsUntil;
        until = std::max(until, m_sockets->now + m_sockets->delay + time);
    }
}

void Listener::turnAwayUntil(Clock::Duration time)
{
    m_sockets->turnAwayUntil = time;
}

void Listener::mute(LinkId link)
{
    m_sockets->muted = link;
}

void Listener::close(LinkId link)
{
    if (const auto entry = m_sockets->links.find(link); entry != m_sockets->links.end()) {
        entry->second.isClosing = entry->second.isEndedHere = true;
        entry->second.dropWhatIsHeld(m_sockets->now);
    }
}

void Listener::cut(LinkId link)
{
    if (const auto entry = m_sockets->links.find(link); entry != m_sockets->links.end()) {
        Link& cutLink = entry->second;
        cutLink.isClosing = cutLink.isBroken = cutLink.isEndedHere = true;
        cutLink.held.clear();
        cutLink.beside.clear();
        cutLink.output.clear();
        cutLink.arriving.clear();
    }
}

} // namespace server
