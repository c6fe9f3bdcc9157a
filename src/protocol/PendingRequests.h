#pragma once

#include "protocol/Commands.h"
#include "support/Clock.h"

#include <vector>

namespace protocol {

enum class Link { Hall, Table };

/// How long a request waits for its answer on a link that holds. A server may drop a request without a word, and its
/// control must not stay dead for as long as the link lasts.
inline constexpr support::Clock::Duration kAnswerDeadline = std::chrono::seconds(20);

/// What has been asked of the servers and not yet answered. It belongs to the session, not to the screen that sent the
/// request: a popup closed and opened again while its answer is out finds the request still out, shows it waiting and
/// sends no second one. A request is out from the moment it goes until its answer comes, the link that carried it
/// changes, since no answer comes over a link that dropped or one that connected after it went, or the deadline passes.
/// The second click of a double click sends nothing even when the answer came before it.
///
/// It only keeps the book. `CNetSystem` sends through it, so that every request that waits is written once, and tells
/// the screens what changed in it (`News::RequestAsked`, `RequestSettled`, `RequestsLetGo`).
class PendingRequests {
public:
    /// Whether the request may go now. If it may, it is out from now on.
    bool take(Command request, Link link);
    /// The answer has come. Returns whether the request was out: an answer to nothing that is out changes nothing.
    bool settle(Command request);
    /// Lets go of every request out on the link. Returns whether there was one.
    bool letGo(Link link);
    /// Lets go of the request, whose answer will not come.
    void letGo(Command request);
    /// The requests that have been out for the deadline.
    std::vector<Command> overdue() const;

    /// Whether it has gone and neither its answer nor a change of its link has come since.
    bool isOut(Command request) const;
    /// Whether a press would send nothing now: it is out, or it was answered within a double click of going.
    bool isWaiting(Command request) const;

private:
    struct Entry {
        Command request;
        Link link;
        support::Clock::Duration takenAt;
        bool isOut;
    };

    Entry* find(Command request);
    const Entry* find(Command request) const;

    std::vector<Entry> m_entries;
};

} // namespace protocol
