/*
 * Creates the single manager on first use, forwards its requests to icSysPublic and looks items up
 * in its catalogue. Purchases are closed through PayEnd, which OnFailed calls, as does
 * OnServerVerifyResult on acceptance. OnRestore treats a purchase handed over again just like a
 * new one.
 */
#include "support/platform/PaymentMgr.h"

#include "support/platform/SysPublic.h"

#include <memory>

namespace {

std::unique_ptr<PaymentMgr> g_instance;

} // namespace

PaymentMgr* PaymentMgr::GetInstance()
{
    if (!g_instance) {
        // Set before InitBuyNew runs, so that a GetInstance made during it would find this object
        // instead of starting over.
        g_instance = std::make_unique<PaymentMgr>();
        icSysPublic::instance()->InitBuyNew();
    }
    return g_instance.get();
}

void PaymentMgr::Release()
{
    // Pointers from GetInstance and GetItemInfo dangle after this. The next GetInstance starts
    // with an empty catalogue and runs InitBuyNew again.
    g_instance.reset();
}

const PAY_ITEMINFO* PaymentMgr::GetItemInfo(const char* productId) const
{
    const auto found = productId ? m_catalogue.find(productId) : m_catalogue.end();
    // The pointer leads into the map: adding other items leaves it valid, ClearItemInfo does not.
    return found != m_catalogue.end() ? &found->second : nullptr;
}

void PaymentMgr::ReqItemInfo()
{
    if (m_catalogue.empty())
        icSysPublic::instance()->ReqItemInfo({});
}

void PaymentMgr::PayStart(const char* productId)
{
    icSysPublic* bridge = icSysPublic::instance();
    bridge->PayStart(productId, bridge->settings().purchasePayload.c_str());
}

void PaymentMgr::PayEnd(const char* productId)
{
    icSysPublic::instance()->PayEnd(productId);
}

void PaymentMgr::OnPurchased(const std::string&, const std::string&, const std::string&)
{
    // Left open: the game finishes it once its report is safe, or the store hands it over again at the next start.
}

void PaymentMgr::OnRestore(const std::string& productId, const std::string& purchaseJson, const std::string& signature)
{
    OnPurchased(productId, purchaseJson, signature);
}

void PaymentMgr::OnFailed(const std::string& productId, const std::string&)
{
    PayEnd(productId.c_str());
}

void PaymentMgr::OnServerVerifyResult(const std::string& productId, bool ok)
{
    if (ok)
        PayEnd(productId.c_str());
}
