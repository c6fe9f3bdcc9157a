#pragma once

#include "server/transport/Message.h"
#include "support/Clock.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace server {

/// Names one connection, and is never used again for another.
using LinkId = std::uint64_t;
constexpr LinkId kNoLink = 0;

struct PortUnavailable : std::runtime_error {
    explicit PortUnavailable(int port);
};

/// The game port on loopback and its connections, as packets in and messages out. Nothing here waits. Times are
/// readings of `Clock::ticks`.
class Listener {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void onPacket(LinkId link, icBnetPacket& packet) = 0;
        /// Comes once for every link, whichever side ended it, and never from inside `close`.
        virtual void onClosed(LinkId link) = 0;
    };

    explicit Listener(std::uint16_t port);
    ~Listener();

    std::uint16_t port() const;

    /// Accepts new connections and hands over every packet that has arrived.
    void receive(Handler& handler, support::Clock::Duration now);

    /// How a message keeps its place among the others of its link.
    enum class Lane {
        /// Behind all that was sent on the link before it.
        InOrder,
        /// Past what a held link holds, as a server's heartbeat that is written apart from its answers.
        Beside,
    };

    /// Queues a message until a `flush` at least `holdBack`'s delay after now. A link that is gone takes it silently.
    void send(LinkId link, const Message& message, Lane lane = Lane::InOrder);
    /// Writes what is due by `now`.
    void flush(support::Clock::Duration now);
    /// From now on every message waits that long before it is written, as on a slow network. Order is kept.
    void holdBack(support::Clock::Duration delay);
    /// The same for what comes in: from now on every packet is handed over that long after it has arrived.
    void holdBackArrivals(support::Clock::Duration delay);
    /// What is sent on the link now goes out `time` later than it would, and all that is sent in order after it waits
    /// behind it. A link that ends while it holds messages drops them, as a real one does.
    void holdLink(LinkId link, support::Clock::Duration time);
    /// Until then every new connection is accepted and closed at once, as by a proxy whose far side is not there.
    void turnAwayUntil(support::Clock::Duration time);

    /// From now on, until another link or `kNoLink` is muted, what is sent on that link is dropped unseen: the link
    /// stays up, and says nothing.
    void mute(LinkId link);

    /// Ends a link after what has been queued for it, held back or not.
    void close(LinkId link);
    /// Ends a link at once, with all that it has not written yet, as when the network fails.
    void cut(LinkId link);

    /// Sees every message that is queued. May be empty.
    std::function<void(const icBnetPacket&)> onSend;

private:
    struct Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

} // namespace server
