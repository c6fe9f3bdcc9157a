#pragma once

#include "protocol/Commands.h"
#include "support/Clock.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace protocol {

enum class Link { Hall, Table };

/// Where a request went: its link, and its place among all that went on that link. No two requests share one.
struct Sent {
    Link link;
    std::uint64_t number;

    bool operator==(const Sent&) const = default;
};

/// How long a request waits for its answer on a link that holds. A server may drop a request without a word, and its
/// control must not stay dead for as long as the link lasts.
inline constexpr support::Clock::Duration kAnswerDeadline = std::chrono::seconds(20);

/// What has been asked of the servers and not yet answered. It belongs to the session, not to the screen that sent the
/// request: a popup closed and opened again while its answer is out finds the request still out, shows it waiting and
/// sends no second one. A request is out from the moment it goes until its answer comes, the link that carried it
/// changes, since no answer comes over a link that dropped or one that connected after it went, or the deadline passes.
/// The second click of a double click sends nothing even when the answer came before it.
///
/// Each link delivers in order, and the book numbers what goes on each. A request let go at the deadline may still be
/// answered: the next answer that could be its own goes to it, and settles nothing that is out. It is forgotten when
/// its link changes, or when the server answers something that went after it, for then its answer will not come.
/// A reply (`kReplies`) is to the oldest request of its kind that it has not answered yet, however many of them are
/// out: so each login's answer tells how far the server has read, and forgets only what went before that login. A
/// request noted is forgotten at the deadline as well, as one that waits is let go: a server that drops one, as the
/// hall may drop a ranking, would otherwise have each later reply of its kind taken for the one before, and a request
/// let go after the dropped one would keep waiting for an answer that will not come, and take another's.
///
/// It only keeps the book. `CNetSystem` sends through it, so that every request that waits is written once, and tells
/// the screens what changed in it (`News::RequestAsked`, `RequestSettled`, `RequestsLetGo`).
class PendingRequests {
public:
    /// What an answer came for.
    struct Settlement {
        /// The requests that were out and are settled.
        std::vector<Command> settled;
        /// The request let go at the deadline that the answer is to, if it is to one.
        std::optional<Command> letGo;
        /// The request noted that the answer is written in reply to, if it is a reply.
        std::optional<Sent> reply;
    };

    /// Whether the request may go now. If it may, it is out from now on.
    bool take(Command request, Link link);
    /// The same for a step that the game takes by itself, such as the login of each connection: no double click sends
    /// it, so it may go whenever it is not out.
    bool takeStep(Command request, Link link);
    /// A request that goes without waiting here, but that answers are written in reply to (`kReplies`). Each one that
    /// goes is kept until its reply, or a reply to a later one, has come, its link changes, or the deadline passes.
    /// Returns where it went, which its reply tells (`Settlement::reply`).
    Sent note(Command request, Link link);
    /// An answer has come, which meets the rows of those requests in `kWaitingRequests`.
    Settlement settle(Command answer, std::span<const Command> requests);
    /// Lets go of every request out on the link, whose answer will not come, and forgets those let go before and those
    /// noted. Returns the requests that were out.
    std::vector<Command> letGo(Link link);
    /// Lets go of the request, which has waited for the deadline. Its answer may still come if what recovers it asks
    /// the server something after it.
    void letGo(Command request);
    /// The requests that have been out for the deadline.
    std::vector<Command> overdue() const;

    /// Whether it has gone and neither its answer nor a change of its link nor the deadline has come since.
    bool isOut(Command request) const;
    /// Whether a press would send nothing now: it is out, or it was answered within a double click of going.
    bool isWaiting(Command request) const;

private:
    enum class State {
        Out,
        /// Let go at the deadline, while its answer may still come.
        Late,
        /// Answered, or let go for good: kept only for the double click.
        Done,
    };

    struct Entry {
        Command request;
        Link link;
        /// Its place among all that went on its link.
        std::uint64_t number;
        support::Clock::Duration takenAt;
        State state;
    };

    struct Noted {
        Command request;
        Link link;
        std::uint64_t number;
        support::Clock::Duration sentAt;
        /// The answers written in reply to it that have come: a question for the table brings two.
        std::vector<Command> replies;
    };

    std::uint64_t next(Link link);
    /// Forgets the requests let go on the link before that place.
    void forgetLateBefore(Link link, std::uint64_t number);
    /// Forgets the requests noted that have had the deadline for their replies.
    void forgetOverdueNoted();
    /// The oldest of the requests noted that the answer replies to and that have not had it yet, if it is a reply.
    Noted* repliedTo(Command answer);
    const Entry* newest(Command request) const;

    std::uint64_t m_sent[2] = {};
    std::vector<Entry> m_entries;
    std::vector<Noted> m_noted;
};

} // namespace protocol
