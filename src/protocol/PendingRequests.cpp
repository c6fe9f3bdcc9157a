#include "protocol/PendingRequests.h"

#include "ui/widgets/TapGrace.h"

#include <algorithm>
#include <utility>

namespace protocol {

bool PendingRequests::take(Command request, Link link)
{
    if (isWaiting(request))
        return false;
    const Entry entry{request, link, support::Clock::ticks(), true};
    if (Entry* known = find(request))
        *known = entry;
    else
        m_entries.push_back(entry);
    return true;
}

bool PendingRequests::settle(Command request)
{
    Entry* entry = find(request);
    return entry && std::exchange(entry->isOut, false);
}

bool PendingRequests::letGo(Link link)
{
    bool wasOut = false;
    for (Entry& entry : m_entries) {
        if (entry.link == link && entry.isOut) {
            entry.isOut = false;
            wasOut = true;
        }
    }
    return wasOut;
}

void PendingRequests::letGo(Command request)
{
    if (Entry* entry = find(request))
        entry->isOut = false;
}

std::vector<Command> PendingRequests::overdue() const
{
    std::vector<Command> overdue;
    for (const Entry& entry : m_entries) {
        if (entry.isOut && support::Clock::ticks() - entry.takenAt >= kAnswerDeadline)
            overdue.push_back(entry.request);
    }
    return overdue;
}

bool PendingRequests::isOut(Command request) const
{
    const Entry* entry = find(request);
    return entry && entry->isOut;
}

bool PendingRequests::isWaiting(Command request) const
{
    const Entry* entry = find(request);
    return entry && (entry->isOut || support::Clock::ticks() < tapsFrom(entry->takenAt));
}

PendingRequests::Entry* PendingRequests::find(Command request)
{
    const auto entry = std::ranges::find(m_entries, request, &Entry::request);
    return entry == m_entries.end() ? nullptr : &*entry;
}

const PendingRequests::Entry* PendingRequests::find(Command request) const
{
    return const_cast<PendingRequests*>(this)->find(request);
}

} // namespace protocol
