#include "app/PurchaseReport.h"

#include "protocol/Json.h"

#include <json/writer.h>

#include <utility>

namespace {

constexpr int kPokerGameType = 2;

/// The report's name for each member of the Android store's text.
constexpr std::pair<const char*, const char*> kAndroidMembers[] = {
    {"purchasetime", "purchaseTime"},
    {"developerpayload", "developerPayload"},
    {"buyitemtype", "itemType"},
    {"orderid", "orderId"},
    {"originaljson", "originalJson"},
    {"packagename", "packageName"},
    {"signature", "signature"},
    {"sku", "sku"},
    {"token", "token"},
    {"status", "purchaseState"},
};

} // namespace

std::optional<std::string> purchaseReport(const PurchaseContext& context, StoreKind store, int status,
                                          std::string_view storeText)
{
    const auto purchase = protocol::parseJson(storeText);
    if (!purchase)
        return std::nullopt;

    Json::Value report;
    report["gametype"] = kPokerGameType;
    report["serveraddress"] = context.serverAddress;
    report["plattype"] = context.channel;
    report["paytype"] = context.payType;
    report["countryid"] = context.country;
    report["pid"] = context.productId;
    report["itemtype"] = context.itemType;
    report["uid"] = context.userId;

    if (store == StoreKind::Android) {
        for (const auto& [ours, theirs] : kAndroidMembers)
            report[ours] = JsonToString(*purchase, theirs);
    } else if (store == StoreKind::Receipt) {
        report["receipt-data"] = JsonToString(*purchase, "receipt-data");
        report["status"] = status;
    } else {
        return std::nullopt;
    }
    return Json::FastWriter().write(report);
}
