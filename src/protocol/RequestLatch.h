#pragma once

#include "protocol/PendingRequests.h"
#include "support/Clock.h"

#include <functional>
#include <optional>

namespace protocol {

/// To be told whenever the link connects or drops. A request that went before will get no answer over it: one sent
/// while it was down was dropped, and one sent before it dropped is lost with it.
void noteLinkChange(Link link);

/// Keeps a button that spends chips or diamonds, or starts a purchase, to one request per press: from the press until
/// the server has answered, a press does nothing. The one that sent the request releases it on the answer. It lets go
/// by itself when the link that carried the request changes, since no answer will come then, and with its owner, such
/// as a popup that closes. The second click of a double click does nothing even when the answer came before it.
///
/// A control that hides or disables itself while it waits gives an `onLetGo`, which is called when the latch lets go
/// of an unanswered request because its link changed: that is the moment to bring the control back, and to stop
/// showing what only the answer would have confirmed. It is called on the main thread, from inside the link's own
/// callback, and may destroy this latch's owner.
class RequestLatch {
public:
    explicit RequestLatch(Link link, std::function<void()> onLetGo = {});
    ~RequestLatch();
    RequestLatch(const RequestLatch&) = delete;
    RequestLatch& operator=(const RequestLatch&) = delete;

    /// Whether a request may go now. If it may, the latch waits for its answer from now on.
    bool take();
    /// The answer has come.
    void release() { m_linkChangesAtRequest.reset(); }
    bool isWaiting() const;
    /// Whether a request has gone and neither its answer nor a change of its link has come since.
    bool isUnanswered() const;

private:
    friend void noteLinkChange(Link link);

    Link m_link;
    std::function<void()> m_onLetGo;
    support::Clock::Duration m_takenAt = support::Clock::Duration::min();
    std::optional<unsigned> m_linkChangesAtRequest;
};

} // namespace protocol
