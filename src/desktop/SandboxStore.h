#pragma once

#include <deque>
#include <functional>
#include <string>

/// Plays the app store on the desktop: every product exists and every purchase succeeds, without money. Like a real
/// store it answers later, and it holds its answers until the game is ready for a payment's result. Main thread only.
class SandboxStore {
public:
    /// The ids are separated by blanks.
    void requestItems(const std::string& productIds);
    void startPurchase(const std::string& productId, const std::string& payload);

    /// Delivers the oldest answer.
    void update();

private:
    std::deque<std::function<void()>> m_answers;
};
