/*
 * Answers the game's store requests from a queue and keeps the purchases that are not finished.
 * Requests and the constructor only add to m_answers; update() then delivers one answer per call,
 * in order. A purchase goes into m_open and the file, is handed over through handOver(), and
 * leaves both when the game calls endPurchase(). Since the answers refer to this object, it must
 * stay where it is, and update() has to be called regularly.
 */
#include "desktop/SandboxStore.h"

#include "engine/files/Files.h"
#include "support/Clock.h"
#include "support/Log.h"
#include "support/Random.h"
#include "support/StringUtil.h"
#include "support/platform/Natives.h"
#include "support/platform/SysPublic.h"

#include <fmt/format.h>
#include <json/json.h>

#include <algorithm>

namespace {

constexpr int kStatePurchased = 0;

std::string compact(const Json::Value& value)
{
    // FastWriter ends its text with a newline, which must not become part of a record or of the
    // signed text.
    return StringUtil::rstrip(Json::FastWriter().write(value));
}

} // namespace

// The file: [{"product": "chips_1", "order": "SANDBOX...", "record": "...", "original": "...", "signature": "..."}]
SandboxStore::SandboxStore(std::string file) : m_file(std::move(file))
{
    if (m_file.empty())
        return;
    engine::files::removeDrafts(m_file);
    const std::optional<std::string> text = engine::files::read(m_file);
    Json::Value kept;
    // A file that is missing or is no JSON array counts as no open purchases.
    if (!text || !Json::Reader().parse(*text, kept) || !kept.isArray())
        return;
    for (const Json::Value& entry : kept) {
        // An entry needs at least its order, by which handOver finds it, and its record. The other
        // texts load as empty when they are missing.
        if (!entry.isObject() || !entry["order"].isString() || !entry["record"].isString())
            continue;
        m_open.push_back({.productId = entry["product"].asString(),
                          .orderId = entry["order"].asString(),
                          .record = entry["record"].asString(),
                          .original = entry["original"].asString(),
                          .signature = entry["signature"].asString()});
        // The answer holds the order's id and not a pointer, because m_open may move its elements
        // before the answer is delivered.
        m_answers.push_back([this, order = m_open.back().orderId] { handOver(order, true); });
    }
}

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
    // The text is made now and moved into the answer, which needs nothing of this call later.
    m_answers.push_back([json = compact(items)] { natives::onReceiveItemInfo(json); });
}

void SandboxStore::startPurchase(const std::string& productId, const std::string& payload)
{
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(support::Clock::wallTime().time_since_epoch());
    // Sixteen padded hexadecimal digits. Together with the time they make the order's id, and so
    // two purchases in the same millisecond still differ.
    const std::string token = fmt::format("{:016x}", support::Random::bits());
    Json::Value purchase;
    purchase["orderId"] = fmt::format("SANDBOX.{}.{}", now.count(), token);
    purchase["packageName"] = "org.zelco.app";
    purchase["productId"] = productId;
    purchase["purchaseTime"] = std::to_string(now.count());
    purchase["purchaseState"] = kStatePurchased;
    purchase["developerPayload"] = payload;
    // This is the text that gets signed, so it is fixed before the fields below are added. The
    // record then carries it whole, as a string in originalJson.
    const std::string original = compact(purchase);
    // It proves nothing; the local server credits sandbox purchases as they come.
    const std::string signature = StringUtil::base64Encode(StringUtil::sha1Bin(original));

    purchase["itemType"] = "inapp";
    purchase["sku"] = productId;
    purchase["token"] = token;
    purchase["originalJson"] = original;
    purchase["signature"] = signature;
    // The money is taken now: the purchase is kept before the game hears of it.
    m_open.push_back({.productId = productId,
                      .orderId = purchase["orderId"].asString(),
                      .record = compact(purchase),
                      .original = original,
                      .signature = signature});
    save();
    m_answers.push_back([this, order = m_open.back().orderId] { handOver(order, false); });
}

// Finds the purchase when its answer is due and passes it to the game: first the record, then the
// signed text by the call that fits a new or a restored purchase.
void SandboxStore::handOver(const std::string& orderId, bool isRestored)
{
    const auto purchase = std::ranges::find(m_open, orderId, &Purchase::orderId);
    if (purchase == m_open.end())
        return;
    // Set before the calls below, because endPurchase passes over a purchase that has not been
    // handed over, and the game may call it from within them.
    purchase->isHandedOver = true;
    // The game may finish the purchase from within these calls.
    const Purchase handed = *purchase;
    // From here on only the copy is used: endPurchase may erase the element and startPurchase may
    // move it, and either makes the iterator invalid.
    natives::onVerify(handed.record);
    if (isRestored)
        natives::onRestore(handed.original, handed.signature);
    else
        natives::onPurchased(handed.original, handed.signature);
}

void SandboxStore::endPurchase(const std::string& productId)
{
    // Purchases stay in the order in which they were made, so the first match is the oldest. With
    // two open purchases of "chips_1" of which one is handed over, a second call removes nothing
    // until the other is handed over too.
    const auto purchase = std::ranges::find_if(
        m_open, [&](const Purchase& open) { return open.isHandedOver && open.productId == productId; });
    if (purchase == m_open.end())
        return;
    m_open.erase(purchase);
    save();
}

void SandboxStore::save() const
{
    if (m_file.empty())
        return;
    // The whole list is written each time. isHandedOver is left out on purpose of the format: a
    // purchase loaded at the next start counts as not handed over until its answer is delivered.
    Json::Value kept(Json::arrayValue);
    for (const Purchase& purchase : m_open) {
        Json::Value& entry = kept.append(Json::objectValue);
        entry["product"] = purchase.productId;
        entry["order"] = purchase.orderId;
        entry["record"] = purchase.record;
        entry["original"] = purchase.original;
        entry["signature"] = purchase.signature;
    }
    if (!engine::files::write(m_file, compact(kept) + '\n'))
        support::log::warning("cannot write the store's open purchases to {}: they last only until the game ends",
                              m_file);
}

void SandboxStore::update()
{
    // Until the game has set its payment callback, the answers wait in the queue and none is lost.
    if (m_answers.empty() || !icSysPublic::instance()->m_payCallBack.load())
        return;
    // The answer leaves the queue before it runs, because the game may make new requests from
    // within it, and these add to the same queue.
    const auto answer = std::move(m_answers.front());
    m_answers.pop_front();
    answer();
}
