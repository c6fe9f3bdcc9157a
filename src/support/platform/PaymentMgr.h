#pragma once

#include <map>
#include <string>

/// An item as the store describes it.
struct PAY_ITEMINFO {
    std::string productId;
    std::string title;
    std::string description;
    std::string price;
};

/// Keeps the store's item descriptions and closes the purchases that the store reports as failed. It checks no receipt
/// itself: the game server does, from the record that reaches it through the payment callback. A purchase that the
/// store reports as made stays open until the game has kept its report and calls `icSysPublic::PayEnd`, so that a store
/// hands it over again at the next start if the game ends before. Only the billing plugin's thread uses it.
class PaymentMgr {
public:
    using Catalogue = std::map<std::string, PAY_ITEMINFO>;

    static PaymentMgr* GetInstance();
    static void Release();

    void AddItemInfo(const PAY_ITEMINFO& item) { m_catalogue[item.productId] = item; }
    /// Null for an unknown or null id.
    const PAY_ITEMINFO* GetItemInfo(const char* productId) const;
    const Catalogue& GetItemInfo() const { return m_catalogue; }
    void ClearItemInfo() { m_catalogue.clear(); }
    /// Asks the store for its items unless some are known.
    void ReqItemInfo();

    void PayStart(const char* productId);
    /// Tells the store that the app is done with the purchase.
    void PayEnd(const char* productId);

    /// These leave the purchase open.
    void OnPurchased(const std::string& productId, const std::string& purchaseJson, const std::string& signature);
    void OnRestore(const std::string& productId, const std::string& purchaseJson, const std::string& signature);
    void OnFailed(const std::string& productId, const std::string& message);
    /// Closes the purchase when a server has accepted it.
    void OnServerVerifyResult(const std::string& productId, bool ok);

    bool TestVerifyMode(int mask) const { return (mask & kVerifyMode) != 0; }

private:
    /// The bit 2, which would hold a purchase open until a server has verified it, is never set.
    static constexpr int kVerifyMode = 1;

    Catalogue m_catalogue;
};
