/*
 * Connects the platform bridge to the game: connectPlatform installs the settings and callbacks,
 * and disconnectPlatform clears the callbacks but leaves the settings. Purchases, network changes
 * and room invitations are posted to the scheduler, and the controller is looked up only when the
 * posted task runs. For a purchase, that task combines the store's text with what the controller
 * then holds and passes the result to CNetSystem.
 */
#include "app/PlatformCallbacks.h"

#include "app/Deployment.h"
#include "app/GameEngine.h"
#include "app/PurchaseReport.h"
#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "engine/core/Scheduler.h"
#include "protocol/Json.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"

#include <algorithm>

namespace {

PurchaseContext currentPurchase()
{
    // Describes the purchase that the controller holds at the moment of the call, not at the time
    // of the store's callback. The controller and g_MyUserData must both exist by then.
    const CZelcoMain& controller = *CZelcoMain::instance();
    return {.serverAddress = controller.m_payServerAddress,
            .channel = controller.m_channelCode,
            .country = static_cast<int>(controller.m_countryCode),
            .payType = controller.m_purchase.payType,
            .productId = controller.m_purchase.productId,
            .itemType = controller.m_purchase.itemType,
            .userId = g_MyUserData->GetID()};
}

/// What the shop offered for the purchase under way: 0 when it is not in the catalogue, as one that the store
/// finished by itself.
std::int64_t purchasedAmount()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    if (!controller.m_shopItems)
        return 0;
    for (const auto& [channel, items] : *controller.m_shopItems) {
        for (const texasShopItemInfo_t& item : items) {
            // Product and item type must both match, and the first match in any channel wins.
            if (item.productId == controller.m_purchase.productId && item.itemType == controller.m_purchase.itemType)
                return std::int64_t{std::max(item.itemCount, 0)} + std::max(item.giveCount, 0);
        }
    }
    return 0;
}

/// The product by which the store finishes the purchase.
std::string storeProduct(const std::string& storeText)
{
    const std::optional<Json::Value> purchase = protocol::parseJson(storeText);
    // A text that is not a JSON object gives an empty name.
    return purchase && purchase->isObject() ? JsonToString(*purchase, "productId") : std::string();
}

} // namespace

void connectPlatform()
{
    icSysPublic& bridge = *icSysPublic::instance();
    bridge.settings() = {.deviceIdSuffix = deployment().deviceIdSuffix,
                         .fallbackDeviceId = deployment().fallbackDeviceId,
                         .purchasePayload = deployment().purchasePayload};
    bridge.m_payCallBack = PayCallBack;
    bridge.m_netWorkChangeCallBack = NetWorkChangePlatDiff;
    bridge.m_enterFriendRoomCallBack = MWOnEnterFriendRoom;
    bridge.m_netStatusTypeCallBack = [](int type) { g_pGameEngine->SetNetStatusType(type); };
    bridge.m_exitGameCallBack = [](int code) { g_pGameEngine->ExitGame(code); };
}

void disconnectPlatform()
{
    icSysPublic& bridge = *icSysPublic::instance();
    bridge.m_payCallBack = nullptr;
    bridge.m_netWorkChangeCallBack = nullptr;
    bridge.m_enterFriendRoomCallBack = nullptr;
    bridge.m_netStatusTypeCallBack = nullptr;
    bridge.m_exitGameCallBack = nullptr;
}

void PayCallBack(int kind, int, int status, std::string& storeText)
{
    // The text comes by reference and the task may run after the caller has returned, so the
    // lambda keeps its own copy.
    engine::Scheduler::instance().post([store = static_cast<StoreKind>(kind), status, storeText] {
        // There is no report when the text does not parse as JSON or the store is neither Android
        // nor Receipt; nothing is then sent.
        if (const auto report = purchaseReport(currentPurchase(), store, status, storeText))
            CNetSystem::instance()->RequirePostPayInfo(*report, purchasedAmount(), storeProduct(storeText));
    });
}

void NetWorkChangePlatDiff(int)
{
    // The new network type is not passed on; the controller learns only that there was a change.
    engine::Scheduler::instance().post([] { CZelcoMain::instance()->OnNetworkTypeChange(); });
}

void MWOnEnterFriendRoom(int room)
{
    // The room number is captured by value, so it outlives this call.
    engine::Scheduler::instance().post([room] { CZelcoMain::instance()->EnterFriendRoomFromMagicWindowsInt(room); });
}
