/*
 * Keeps the book of requests sent on two links and matches each answer to the request it belongs
 * to. Rows in m_entries start Out and become Done, or Late when an answer may still come after the
 * deadline; m_noted holds requests that block no later send. Both lists draw their numbers from
 * one counter per link, so a place in one can be compared with a place in the other. settle relies
 * on that to tell what the server has read past.
 */
#include "protocol/PendingRequests.h"

#include "protocol/Answers.h"
#include "ui/widgets/TapGrace.h"

#include <algorithm>

namespace protocol {

bool PendingRequests::take(Command request, Link link)
{
    if (isWaiting(request))
        return false;
    // A Late row stays beside the new Out one, so that the old answer cannot settle the new
    // request.
    std::erase_if(m_entries,
                  [request](const Entry& entry) { return entry.request == request && entry.state == State::Done; });
    m_entries.push_back({request, link, next(link), support::Clock::ticks(), State::Out});
    return true;
}

bool PendingRequests::takeStep(Command request, Link link)
{
    if (isOut(request))
        return false;
    // take would refuse during the double-click window of a Done row, so that row has to go first.
    std::erase_if(m_entries,
                  [request](const Entry& entry) { return entry.request == request && entry.state == State::Done; });
    return take(request, link);
}

Sent PendingRequests::note(Command request, Link link)
{
    const Sent sent{link, next(link)};
    m_noted.push_back({request, link, sent.number, support::Clock::ticks(), {}});
    return sent;
}

PendingRequests::Settlement PendingRequests::settle(Command answer, std::span<const Command> requests)
{
    forgetOverdueNoted();
    std::optional<Noted> reply;
    if (Noted* noted = repliedTo(answer)) {
        noted->replies.push_back(answer);
        // A copy, because the erase below shifts the elements that the pointer refers to.
        reply = *noted;
        // The server has read past the requests noted before it, and their replies have come or will not.
        std::erase_if(m_noted, [&](const Noted& earlier) {
            return earlier.link == reply->link && earlier.number < reply->number;
        });
    }
    const auto isAnsweredBy = [&](const Entry& entry) {
        // A reply to number 5 cannot answer number 7 on the same link, which the server had not
        // read yet.
        const bool wentBefore = !reply || entry.link != reply->link || entry.number < reply->number;
        return wentBefore && std::ranges::find(requests, entry.request) != requests.end();
    };

    Settlement settlement;
    // The server answers in order, so the oldest request that it may still answer comes first.
    const Entry* late = nullptr;
    for (const Entry& entry : m_entries) {
        if (entry.state == State::Late && isAnsweredBy(entry) && (!late || entry.number < late->number))
            late = &entry;
    }
    // A Late row takes the answer alone. If number 3 is Late and the same request is Out again as
    // number 8, the first answer removes 3 and the next one settles 8.
    if (late) {
        settlement.letGo = late->request;
        // Copied, since erasing moves rows while the condition still compares against this one.
        const Entry answered = *late;
        std::erase_if(m_entries, [&](const Entry& entry) {
            return entry.link == answered.link && entry.number == answered.number;
        });
        forgetLateBefore(answered.link, answered.number);
    } else {
        for (Entry& entry : m_entries) {
            if (entry.state == State::Out && isAnsweredBy(entry)) {
                entry.state = State::Done;
                settlement.settled.push_back(entry.request);
            }
        }
        for (const Command request : settlement.settled) {
            // Looked up for each request, as forgetLateBefore may move the rows. It is found
            // because Done rows survive that call.
            const Entry* settled = newest(request);
            forgetLateBefore(settled->link, settled->number);
        }
    }
    if (reply) {
        // Comes last, so that a Late row from before the reply could still claim this answer
        // above.
        forgetLateBefore(reply->link, reply->number);
        settlement.reply = Sent{reply->link, reply->number};
    }
    return settlement;
}

std::vector<Command> PendingRequests::letGo(Link link)
{
    std::erase_if(m_entries, [link](const Entry& entry) { return entry.link == link && entry.state == State::Late; });
    std::erase_if(m_noted, [link](const Noted& noted) { return noted.link == link; });
    std::vector<Command> wereOut;
    for (Entry& entry : m_entries) {
        if (entry.link == link && entry.state == State::Out) {
            // The row stays as Done, so a double click across the link change still sends nothing.
            entry.state = State::Done;
            wereOut.push_back(entry.request);
        }
    }
    return wereOut;
}

void PendingRequests::letGo(Command request)
{
    for (Entry& entry : m_entries) {
        // A Late row will claim the next matching answer, while a Done row leaves it to a newer
        // request.
        if (entry.request == request && entry.state == State::Out)
            entry.state = asksAfter(recoveryOf(request)) ? State::Late : State::Done;
    }
}

std::vector<Command> PendingRequests::overdue() const
{
    std::vector<Command> overdue;
    for (const Entry& entry : m_entries) {
        // Nothing changes state here, so a request is listed on every call until it is settled or
        // let go.
        if (entry.state == State::Out && support::Clock::ticks() - entry.takenAt >= kAnswerDeadline)
            overdue.push_back(entry.request);
    }
    return overdue;
}

bool PendingRequests::isOut(Command request) const
{
    return std::ranges::any_of(
        m_entries, [request](const Entry& entry) { return entry.request == request && entry.state == State::Out; });
}

bool PendingRequests::isWaiting(Command request) const
{
    const Entry* entry = newest(request);
    // The double-click window runs from the sending, not from the answer, and holds for Late and
    // Done rows alike.
    return entry && (entry->state == State::Out || support::Clock::ticks() < tapsFrom(entry->takenAt));
}

std::uint64_t PendingRequests::next(Link link)
{
    // The first number on a link is 1, and the count goes on through link changes, so numbers are
    // not reused.
    return ++m_sent[static_cast<int>(link)];
}

void PendingRequests::forgetLateBefore(Link link, std::uint64_t number)
{
    std::erase_if(m_entries, [&](const Entry& entry) {
        return entry.state == State::Late && entry.link == link && entry.number < number;
    });
}

void PendingRequests::forgetOverdueNoted()
{
    std::erase_if(m_noted,
                  [](const Noted& noted) { return support::Clock::ticks() - noted.sentAt >= kAnswerDeadline; });
}

PendingRequests::Noted* PendingRequests::repliedTo(Command answer)
{
    // A request that has had this answer is passed over: with 4 and 6 noted alike, the first
    // answer goes to 4 and the same answer again to 6.
    const auto isReplyTo = [answer](const Noted& noted) {
        return std::ranges::find(noted.replies, answer) == noted.replies.end() &&
               std::ranges::any_of(kReplies, [&](const Reply& reply) {
                   return reply.request == noted.request && reply.answer == answer;
               });
    };
    // Kept in the order in which they went. The requests that one answer replies to all go on the same link.
    const auto oldest = std::ranges::find_if(m_noted, isReplyTo);
    return oldest == m_noted.end() ? nullptr : &*oldest;
}

const PendingRequests::Entry* PendingRequests::newest(Command request) const
{
    const Entry* newest = nullptr;
    for (const Entry& entry : m_entries) {
        if (entry.request == request && (!newest || entry.number > newest->number))
            newest = &entry;
    }
    return newest;
}

} // namespace protocol
