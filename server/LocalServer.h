#pragma once

#include "server/Options.h"
#include "support/Clock.h"

#include <functional>
#include <memory>

class icBnetPacket;

namespace server {

class Control;

/// The stand-in for the entry, hall and table servers, on loopback. The game side has no thread of its own and does
/// its work inside `step`; the HTTP side answers on its own threads at any time. Destroying the server and making
/// another with the same port and data folder is a restart: accounts stay, and running hands never happened.
class LocalServer {
public:
    /// Throws `std::runtime_error` with one line for the user when a port is taken or the data cannot be opened.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    std::uint16_t port() const;
    std::uint16_t httpPort() const;

    /// Answers what has arrived and lets the tables play up to `now`, a reading of `Clock::ticks`. It never waits.
    void step(support::Clock::Duration now);

    /// The tests' way in.
    Control& control();
    /// Shows the watcher every message that is sent from now on.
    void watchMessages(std::function<void(const icBnetPacket&)> watcher);
    /// Shows the watcher every packet that arrives from now on, before it is handled.
    void watchRequests(std::function<void(const icBnetPacket&)> watcher);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace server
