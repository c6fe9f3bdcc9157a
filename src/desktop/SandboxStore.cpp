#include "desktop/SandboxStore.h"

#include "support/Clock.h"
#include "support/Random.h"
#include "support/StringUtil.h"
#include "support/platform/Natives.h"
#include "support/platform/SysPublic.h"

#include <fmt/format.h>
#include <json/json.h>

namespace {

constexpr int kStatePurchased = 0;

std::string compact(const Json::Value& value)
{
    return StringUtil::rstrip(Json::FastWriter().write(value));
}

} // namespace

void SandboxStore::requestItems(const std::string& productIds)
{
    Json::Value items(Json::arrayValue);
    for (const std::string& id : StringUtil::split(productIds, " ")) {
        Json::Value& item = items.append(Json::objectValue);
        item["productId"] = id;
        item["title"] = id + " (Sandbox)";
        item["description"] = "A sandbox item";
        item["price"] = "0.00";
    }
    m_answers.push_back([json = compact(items)] { natives::onReceiveItemInfo(json); });
}

void SandboxStore::startPurchase(const std::string& productId, const std::string& payload)
{
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(support::Clock::wallTime().time_since_epoch());
    const std::string token = fmt::format("{:016x}", support::Random::bits());
    Json::Value purchase;
    purchase["orderId"] = fmt::format("SANDBOX.{}.{}", now.count(), token);
    purchase["packageName"] = "org.zelco.app";
    purchase["productId"] = productId;
    purchase["purchaseTime"] = std::to_string(now.count());
    purchase["purchaseState"] = kStatePurchased;
    purchase["developerPayload"] = payload;
    const std::string original = compact(purchase);
    // It proves nothing; the local server credits sandbox purchases as they come.
    const std::string signature = StringUtil::base64Encode(StringUtil::sha1Bin(original));

    purchase["itemType"] = "inapp";
    purchase["sku"] = productId;
    purchase["token"] = token;
    purchase["originalJson"] = original;
    purchase["signature"] = signature;
    m_answers.push_back([record = compact(purchase), original, signature] {
        natives::onVerify(record);
        natives::onPurchased(original, signature);
    });
}

void SandboxStore::update()
{
    if (m_answers.empty() || !icSysPublic::instance()->m_payCallBack.load())
        return;
    const auto answer = std::move(m_answers.front());
    m_answers.pop_front();
    answer();
}
