#include "protocol/RequestLatch.h"

#include "ui/widgets/TapGrace.h"

#include <algorithm>
#include <array>
#include <vector>

namespace protocol {
namespace {

/// By link. Main thread only, as the links are.
std::array<unsigned, 2> linkChanges{};

/// The latches that want to hear when they let go. A latch is in it from its making to its end.
std::vector<RequestLatch*>& listeners()
{
    static std::vector<RequestLatch*> latches;
    return latches;
}

unsigned& changesOf(Link link)
{
    return linkChanges[static_cast<std::size_t>(link)];
}

bool isListening(const RequestLatch* latch)
{
    return std::ranges::find(listeners(), latch) != listeners().end();
}

} // namespace

void noteLinkChange(Link link)
{
    std::vector<RequestLatch*> lettingGo;
    for (RequestLatch* latch : listeners()) {
        if (latch->m_link == link && latch->isUnanswered())
            lettingGo.push_back(latch);
    }
    ++changesOf(link);
    // A callback may close a popup, and with it other latches of the list.
    for (RequestLatch* latch : lettingGo) {
        if (isListening(latch))
            latch->m_onLetGo();
    }
}

RequestLatch::RequestLatch(Link link, std::function<void()> onLetGo) : m_link(link), m_onLetGo(std::move(onLetGo))
{
    if (m_onLetGo)
        listeners().push_back(this);
}

RequestLatch::~RequestLatch()
{
    std::erase(listeners(), this);
}

bool RequestLatch::take()
{
    if (isWaiting())
        return false;
    m_takenAt = support::Clock::ticks();
    m_linkChangesAtRequest = changesOf(m_link);
    return true;
}

bool RequestLatch::isUnanswered() const
{
    return m_linkChangesAtRequest == changesOf(m_link);
}

bool RequestLatch::isWaiting() const
{
    return isUnanswered() || support::Clock::ticks() < tapsFrom(m_takenAt);
}

} // namespace protocol
