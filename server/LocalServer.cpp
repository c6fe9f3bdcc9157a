/*
 * Runs the entry, hall and table roles behind one listener. Each step puts the time and the delays
 * in place, lets the listener pass packets to onPacket, then moves the hall and the tables on,
 * adds heartbeats and flushes. A link's first handled command fixes its role, and later packets go
 * by that role. The constructor builds all parts together, and starts afresh when a port is taken
 * and the caller left the choice open.
 */
#include "server/LocalServer.h"

#include "server/Control.h"
#include "server/hall/HallServer.h"
#include "server/table/TableServer.h"
#include "server/web/WebServer.h"

#include <map>
#include <ranges>
#include <stdexcept>

namespace server {
namespace {

/// A free port may have a taken neighbour, which the HTTP side needs.
constexpr int kPortAttempts = 20;

enum class Role { Entry, Hall, Table };

std::optional<Role> roleOpenedBy(Command command)
{
    switch (command) {
    case Command::HallAddress: return Role::Entry;
    case Command::FeatureSwitches: return Role::Hall;
    case Command::TableLogin: return Role::Table;
    default: return std::nullopt;
    }
}

} // namespace

// Members are built in the order of their declaration: web needs the port that context has opened,
// hall needs tables and web, and control needs all of these. Reordering them would hand over parts
// that do not exist yet.
struct LocalServer::Parts final : Listener::Handler {
    explicit Parts(const Options& options)
        : context(options), web(options, context.links.port() + 1, payDesk), tables(context),
          hall(context, tables, payDesk, web), control(context, hall, tables, web.updateFolder())
    {
        tables.onPlayerLeft = [this](const Account& account) { hall.pushAccountData(account); };
    }

    void onPacket(LinkId link, icBnetPacket& packet) override
    {
        if (onRequest)
            onRequest(packet);
        Rigging& rigging = context.rigging;
        // A swallowed packet gives a new link no role, so the next one still decides it.
        if (takeRigged(rigging.requestsToSwallow, packet.GetCmdType()))
            return;
        const auto known = roles.find(link);
        const std::optional<Role> role = known != roles.end() ? known->second : roleOpenedBy(commandOf(packet));
        if (!role)
            return context.links.close(link);
        roles[link] = *role;

        // Hold and mute must be in place before the handler sends its answer.
        if (const auto time = takeRigged(rigging.answersToHold, packet.GetCmdType()))
            context.links.holdLink(link, *time);
        const bool isIgnored = takeRigged(rigging.answersToIgnore, packet.GetCmdType());
        if (isIgnored)
            context.links.mute(link);
        if (role == Role::Hall)
            hall.handle(link, packet);
        else if (role == Role::Table)
            tables.handle(link, packet);
        else if (commandOf(packet) == Command::HallAddress)
            context.links.send(link, context.addressIn(Message(Command::HallAddress).int32(kSuccess)));
        // Muting covers only what this handling sends, so it ends here.
        if (isIgnored)
            context.links.mute(kNoLink);

        if (takeRigged(rigging.answersToLose, packet.GetCmdType()))
            context.links.cut(link);
    }

    /// Tells every link that the server is there, when it is time.
    void beat(support::Clock::Duration now)
    {
        const support::Clock::Duration every = context.rigging.heartbeatEvery;
        if (every <= support::Clock::Duration{} || now < nextHeartbeat)
            return;
        nextHeartbeat = now + every;
        // Heartbeats take the lane Beside so that a held answer does not delay them.
        for (const LinkId link : roles | std::views::keys)
            context.links.send(link, Message(Command::Heartbeat), Listener::Lane::Beside);
    }

    void onClosed(LinkId link) override
    {
        roles.erase(link);
        hall.linkClosed(link);
        tables.linkClosed(link);
    }

    Context context;
    PayDesk payDesk;
    WebServer web;
    TableServer tables;
    HallServer hall;
    Control control;
    std::map<LinkId, Role> roles;
    support::Clock::Duration nextHeartbeat{};
    std::function<void(const icBnetPacket&)> onRequest;
};

LocalServer::LocalServer(const Options& options)
{
    for (int attempt = 1; !m_parts; ++attempt) {
        try {
            m_parts = std::make_unique<Parts>(options);
        } catch (const PortUnavailable&) {
            // Only port 0 is worth another try, as a fixed port would stay the same; the 20th
            // failure is passed on.
            if (options.port != 0 || attempt == kPortAttempts)
                throw;
        }
    }
}

LocalServer::~LocalServer() = default;

std::uint16_t LocalServer::port() const
{
    return m_parts->context.links.port();
}

std::uint16_t LocalServer::httpPort() const
{
    return port() + 1;
}

void LocalServer::step(support::Clock::Duration now)
{
    Context& context = m_parts->context;
    context.now = now;
    // The delays are set before receive, so packets handled in this step already meet them.
    context.links.holdBack(context.rigging.answerDelay);
    context.links.holdBackArrivals(context.rigging.requestDelay);
    context.links.receive(*m_parts, now);
    m_parts->hall.step();
    m_parts->tables.step();
    m_parts->beat(now);
    context.links.flush(now);
}

void LocalServer::watchMessages(std::function<void(const icBnetPacket&)> watcher)
{
    m_parts->context.links.onSend = std::move(watcher);
}

void LocalServer::watchRequests(std::function<void(const icBnetPacket&)> watcher)
{
    m_parts->onRequest = std::move(watcher);
}

Control& LocalServer::control()
{
    return m_parts->control;
}

} // namespace server
