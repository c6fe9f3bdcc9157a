#include "protocol/RequestLatch.h"

#include "ui/widgets/TapGrace.h"

#include <array>

namespace protocol {
namespace {

/// By link. Main thread only, as the links are.
std::array<unsigned, 2> linkChanges{};

unsigned& changesOf(Link link)
{
    return linkChanges[static_cast<std::size_t>(link)];
}

} // namespace

void noteLinkChange(Link link)
{
    ++changesOf(link);
}

bool RequestLatch::take()
{
    if (isWaiting())
        return false;
    m_takenAt = support::Clock::ticks();
    m_linkChangesAtRequest = changesOf(m_link);
    return true;
}

bool RequestLatch::isWaiting() const
{
    const bool isUnanswered = m_linkChangesAtRequest == changesOf(m_link);
    return isUnanswered || support::Clock::ticks() < tapsFrom(m_takenAt);
}

} // namespace protocol
