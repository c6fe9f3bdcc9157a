#pragma once

#include "app/Locale.h"
#include "server/accounts/AccountStore.h"

#include <map>
#include <mutex>
#include <optional>

namespace server {

struct Order {
    std::string code; ///< Not to be guessed: whoever knows it can pay.
    int accountId = 0;
    Purchase purchase;
    std::string cardNumber;                ///< Only for a prepaid card.
    Language language = Language::English; ///< Of its pages.
    bool isPaid = false;
};

/// The orders between the hall, which opens and credits them, and the HTTP threads, where they are paid.
class PayDesk {
public:
    /// Gives the order's code.
    std::string open(Order order);
    std::optional<Order> find(const std::string& code) const;

    /// False for an unknown order or another card than the ordered one. Paying twice is paying once.
    bool pay(const std::string& code, const std::string& cardNumber);

    /// The orders paid since the last call.
    std::vector<Order> takePaid();

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Order> m_orders;
    std::vector<Order> m_paid;
};

} // namespace server
