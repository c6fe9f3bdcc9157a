#include "app/PurchaseReport.h"

#include "engine/files/Files.h"
#include "protocol/Json.h"
#include "support/Clock.h"
#include "support/Log.h"
#include "support/platform/SysPublic.h"

#include <fmt/format.h>

#include <json/writer.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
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

/// The pause before a report let go that many times goes again: none the first time, as the account data that follow
/// tell that its late answer can no longer come; then twice as long each time.
std::chrono::microseconds pauseAfter(int timesLetGo)
{
    constexpr std::chrono::microseconds kFirstPause = std::chrono::seconds(20);
    constexpr std::chrono::microseconds kLongestPause = std::chrono::minutes(10);
    if (timesLetGo < 2)
        return {};
    return std::min(kLongestPause, kFirstPause * (std::int64_t{1} << std::min(timesLetGo - 2, 8)));
}

/// What the notice of a report's answer tells. One that went before may have been credited then, and shown by the
/// account data between, together with whatever else they brought: its own amount is what it bought.
std::optional<std::int64_t> toldGain(const buyTask_t& report, std::int64_t answerGain)
{
    // Whatever the result that let it go was, it had its notice, as it has when the account data showed its credit.
    if (report.isConfirming || report.isNoticeTold)
        return answerGain > 0 ? std::optional(answerGain) : std::nullopt;
    if (report.timesSent > 1 && report.amount > 0)
        return report.amount;
    return answerGain > 0 ? answerGain : report.gainShown;
}

/// The notice of a report let go whose credit the account data show, if they do: a gain of at least its amount, or of
/// any amount when that is not known. A report let go by a result that may have been its answer had its notice then.
std::optional<std::int64_t> creditShown(const buyTask_t& report, std::int64_t gain)
{
    if (report.isConfirming || report.isNoticeTold || gain <= 0 || gain < report.amount)
        return std::nullopt;
    return report.amount > 0 ? report.amount : gain;
}

// The file: [{"account": 10000, "report": "...", "sent": 1, "amount": 275000, "told": true}, ...], oldest first, with
// "told" only once the notice has been shown.
std::string fileText(const std::vector<buyTask_t>& reports)
{
    Json::Value kept(Json::arrayValue);
    for (const buyTask_t& report : reports) {
        Json::Value entry;
        entry["account"] = report.userId;
        entry["report"] = report.report;
        entry["sent"] = report.timesSent;
        entry["amount"] = Json::Int64{report.amount};
        if (report.isNoticeTold)
            entry["told"] = true;
        kept.append(entry);
    }
    return Json::FastWriter().write(kept);
}

struct Kept {
    std::vector<buyTask_t> reports;
    /// Some entry did not read as a report.
    bool isDamaged = false;
};

std::optional<Kept> readReports(std::string_view text)
{
    const std::optional<Json::Value> kept = protocol::parseJson(text);
    if (!kept || !kept->isArray())
        return std::nullopt;
    Kept read;
    for (const Json::Value& entry : *kept) {
        const bool isReport = entry.isObject() && entry["report"].isString() && entry["account"].isInt() &&
                              entry["sent"].isInt() && entry["amount"].isInt64();
        if (!isReport) {
            read.isDamaged = true;
            continue;
        }
        read.reports.push_back({.report = entry["report"].asString(),
                                .userId = entry["account"].asInt(),
                                .timesSent = entry["sent"].asInt(),
                                .amount = entry["amount"].asInt64(),
                                .isNoticeTold = entry["told"].isBool() && entry["told"].asBool()});
    }
    return read;
}

/// The store's order that a report tells of, or an empty text when it names none.
std::string orderOf(std::string_view report)
{
    const std::optional<Json::Value> fields = protocol::parseJson(report);
    return fields && fields->isObject() ? JsonToString(*fields, "orderid") : std::string();
}

/// Whether anything at all has that name: a folder or a link, as well as a file that cannot be read.
bool isTaken(const std::string& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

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

void PurchaseReports::keepIn(std::string path)
{
    m_path = std::move(path);
    const std::optional<std::string> text = engine::files::read(m_path);
    // Only a file is read, but whatever else stands in its place would refuse every report that is written.
    if (!text && !isTaken(m_path)) {
        m_saved = fileText({});
        save();
        return;
    }
    const std::optional<Kept> kept = text ? readReports(*text) : std::nullopt;
    if (kept)
        m_reports.insert(m_reports.begin(), kept->reports.begin(), kept->reports.end());
    if (!kept || kept->isDamaged) {
        // The reports in it are money that the store has taken: the file stays for whoever can read it.
        const std::string aside = fmt::format("{}.damaged-{}", m_path, support::Clock::seconds());
        const bool isMoved = engine::files::rename(m_path, aside);
        support::log::warning("the waiting purchase reports in {} do not read as such; {}", m_path,
                              isMoved ? fmt::format("it is kept as {}", aside)
                                      : "it stays, and this run keeps its reports only until the game ends");
        if (!isMoved) {
            m_path.clear();
            return;
        }
    } else {
        m_saved = *text;
    }
    save();
}

void PurchaseReports::add(std::string report, int userId, std::int64_t amount, std::string storeProduct)
{
    const std::string order = orderOf(report);
    const auto same = order.empty() ? m_reports.end() : std::ranges::find_if(m_reports, [&](const buyTask_t& kept) {
        return orderOf(kept.report) == order;
    });
    if (same != m_reports.end()) {
        // The store has handed over again one whose report waits: kept in the file, or, if not, still to be answered.
        if (!storeProduct.empty())
            same->storeProduct = std::move(storeProduct);
    } else {
        m_reports.push_back(
            {.report = std::move(report), .userId = userId, .amount = amount, .storeProduct = std::move(storeProduct)});
    }
    save();
}

std::optional<std::int64_t> PurchaseReports::onAccountData(int userId, std::int64_t gain, bool isLogin)
{
    const std::chrono::microseconds now = support::Clock::ticks();
    std::optional<std::int64_t> told;
    for (buyTask_t& report : m_reports) {
        if (report.userId == 0)
            report.userId = userId;
        if (report.state == State::LetGo) {
            report.state = State::Waiting;
            report.dueAt = now + pauseAfter(++report.timesLetGo);
            // These account data tell what the hall has, and the credit, if the hall made it before the let-go.
            report.isInDoubt = false;
            if (report.userId == userId) {
                report.gainShown = gain;
                told = creditShown(report, gain);
                report.isNoticeTold = report.isNoticeTold || told.has_value();
            }
        }
        // A new link has nothing of the old one's to wait for.
        if (isLogin && report.state == State::Waiting)
            report.dueAt = {};
    }
    save();
    return told;
}

bool PurchaseReports::blocks() const
{
    return std::ranges::any_of(
        m_reports, [](const buyTask_t& report) { return report.state == State::Out || report.state == State::LetGo; });
}

bool PurchaseReports::hasNext(int userId) const
{
    return userId != 0 && !blocks() &&
           std::ranges::any_of(m_reports, [&](const buyTask_t& report) { return goesNow(report, userId); });
}

std::optional<std::chrono::microseconds> PurchaseReports::nextPause(int userId) const
{
    if (userId == 0 || blocks())
        return std::nullopt;
    std::optional<std::chrono::microseconds> next;
    for (const buyTask_t& report : m_reports) {
        if (report.state == State::Waiting && report.userId == userId)
            next = std::min(next.value_or(report.dueAt), report.dueAt);
    }
    if (!next)
        return std::nullopt;
    return std::max(std::chrono::microseconds{}, *next - support::Clock::ticks());
}

std::string PurchaseReports::takeNext(int userId)
{
    const auto report =
        std::ranges::find_if(m_reports, [&](const buyTask_t& report) { return goesNow(report, userId); });
    report->state = State::Out;
    ++report->timesSent;
    std::string text = report->report;
    save();
    return text;
}

bool PurchaseReports::goesNow(const buyTask_t& report, int userId)
{
    return report.state == State::Waiting && report.userId == userId && report.dueAt <= support::Clock::ticks();
}

std::optional<std::int64_t> PurchaseReports::settle(std::int64_t answerGain)
{
    return settleOne(State::Out, answerGain);
}

std::optional<std::int64_t> PurchaseReports::settleOne(State state, std::int64_t answerGain)
{
    const auto report = std::ranges::find(m_reports, state, &buyTask_t::state);
    if (report == m_reports.end())
        return answerGain;
    const std::optional<std::int64_t> told = toldGain(*report, answerGain);
    // One that the file could not keep is safe now that the hall has it.
    finishAtTheStore(*report);
    m_reports.erase(report);
    save();
    return told;
}

void PurchaseReports::letGo()
{
    for (buyTask_t& report : m_reports) {
        if (report.state == State::Out)
            report.state = State::LetGo;
    }
}

void PurchaseReports::letGoUnsure()
{
    for (buyTask_t& report : m_reports) {
        if (report.state == State::Out || report.state == State::LetGo) {
            report.state = State::LetGo;
            report.isConfirming = true;
        }
    }
}

std::optional<std::int64_t> PurchaseReports::settleLate(std::int64_t answerGain)
{
    return settleOne(State::LetGo, answerGain);
}

bool PurchaseReports::takesOrderCredit()
{
    if (m_openOrders == 0)
        return false;
    --m_openOrders;
    return true;
}

bool PurchaseReports::holdsBalances(int userId) const
{
    return std::ranges::any_of(m_reports, [userId](const buyTask_t& report) {
        return report.isInDoubt && (report.userId == userId || report.userId == 0);
    });
}

void PurchaseReports::save()
{
    if (m_path.empty())
        return;
    std::string text = fileText(m_reports);
    if (text != m_saved) {
        if (!engine::files::write(m_path, text)) {
            // The store keeps their purchases open meanwhile, and hands them over again at the next start.
            if (!std::exchange(m_isSaveFailing, true))
                support::log::warning(
                    "cannot write the waiting purchase reports to {}: they last only until the game ends", m_path);
            return;
        }
        m_isSaveFailing = false;
        m_saved = std::move(text);
    }
    for (buyTask_t& report : m_reports)
        finishAtTheStore(report);
}

void PurchaseReports::finishAtTheStore(buyTask_t& report)
{
    if (!report.storeProduct.empty())
        icSysPublic::instance()->PayEnd(std::exchange(report.storeProduct, {}).c_str());
}
