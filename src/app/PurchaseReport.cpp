#include "app/PurchaseReport.h"

#include "protocol/Json.h"

#include <json/writer.h>

#include <algorithm>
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

void PurchaseReports::add(std::string report, int userId)
{
    m_reports.push_back({std::move(report), userId, State::Waiting});
}

void PurchaseReports::onAccountData(int userId, std::int64_t gain, bool isLogin)
{
    for (buyTask_t& report : m_reports) {
        if (report.userId == 0)
            report.userId = userId;
        if (isLogin)
            report.wentAgain = false;
        if (report.state == State::LetGo && report.wentAgain) {
            report.state = State::Held;
        } else if (report.state == State::LetGo || (report.state == State::Held && isLogin)) {
            report.state = State::Waiting;
            report.wentAgain = !isLogin;
            // The hall may have credited it before it was let go.
            if (report.userId == userId)
                report.gainShown = gain;
        }
    }
}

bool PurchaseReports::hasNext(int userId) const
{
    const auto isUnsettled = [](const buyTask_t& report) {
        return report.state == State::Out || report.state == State::LetGo;
    };
    return userId != 0 && std::ranges::none_of(m_reports, isUnsettled) &&
           std::ranges::any_of(m_reports, [&](const buyTask_t& report) { return goesNow(report, userId); });
}

std::string PurchaseReports::takeNext(int userId)
{
    const auto report =
        std::ranges::find_if(m_reports, [&](const buyTask_t& report) { return goesNow(report, userId); });
    report->state = State::Out;
    return report->report;
}

bool PurchaseReports::goesNow(const buyTask_t& report, int userId)
{
    return report.state == State::Waiting && report.userId == userId;
}

std::int64_t PurchaseReports::settle()
{
    const auto report = std::ranges::find(m_reports, State::Out, &buyTask_t::state);
    if (report == m_reports.end())
        return 0;
    const std::int64_t gain = report->gainShown;
    m_reports.erase(report);
    return gain;
}

void PurchaseReports::letGo()
{
    for (buyTask_t& report : m_reports) {
        if (report.state == State::Out)
            report.state = State::LetGo;
    }
}

void PurchaseReports::settleLate()
{
    std::erase_if(m_reports, [](const buyTask_t& report) { return report.state == State::LetGo; });
}
