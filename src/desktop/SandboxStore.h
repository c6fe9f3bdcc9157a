#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// Plays the app store on the desktop: every product exists and every purchase succeeds, without money. Like a real
/// store it answers later, and it holds its answers until the game is ready for a payment's result. Like a real store,
/// too, it keeps a purchase open until the game says that it is done with it, across runs in a file of the profile, and
/// hands the open ones over again at the next start. Main thread only.
class SandboxStore {
public:
    /// Keeps the open purchases in that file; none outlives the run without one.
    explicit SandboxStore(std::string file = {});
    SandboxStore(const SandboxStore&) = delete;
    SandboxStore& operator=(const SandboxStore&) = delete;

    /// The ids are separated by blanks.
    void requestItems(const std::string& productIds);
    void startPurchase(const std::string& productId, const std::string& payload);
    /// The game is done with the oldest purchase of that product that it has been handed.
    void endPurchase(const std::string& productId);

    /// Delivers the oldest answer.
    void update();

private:
    struct Purchase {
        std::string productId;
        std::string orderId;
        /// What the game is handed: the store's record, and the purchase with its signature.
        std::string record;
        std::string original;
        std::string signature;
        bool isHandedOver = false;
    };

    void handOver(const std::string& orderId, bool isRestored);
    void save() const;

    std::string m_file;
    std::vector<Purchase> m_open;
    std::deque<std::function<void()>> m_answers;
};
