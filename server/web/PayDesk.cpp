/*
 * Keeps orders under their secret codes and queues a copy of each one when it is first paid. The
 * orders stay in the map after payment, so find still knows them, while takePaid empties the
 * queue. One mutex guards both containers, and callers get copies, never references into them.
 */
#include "server/web/PayDesk.h"

#include "server/accounts/Secrets.h"

#include <utility>

namespace server {

std::string PayDesk::open(Order order)
{
    order.code = newSecret();
    const std::scoped_lock lock(m_mutex);
    m_orders[order.code] = order;
    return order.code;
}

std::optional<Order> PayDesk::find(const std::string& code) const
{
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_orders.find(code);
    return entry == m_orders.end() ? std::nullopt : std::optional(entry->second);
}

bool PayDesk::pay(const std::string& code, const std::string& cardNumber)
{
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_orders.find(code);
    if (entry == m_orders.end() || entry->second.cardNumber != cardNumber)
        return false;
    // The exchange sets the flag before the copy is made, so the queued order already says it is
    // paid. A second payment finds the flag set and queues nothing.
    if (!std::exchange(entry->second.isPaid, true))
        m_paid.push_back(entry->second);
    return true;
}

std::vector<Order> PayDesk::takePaid()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_paid, {});
}

} // namespace server
