#pragma once

#include "app/ServerRecords.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The stores that deliver a purchase, as the platform bridge numbers them.
enum class StoreKind { Receipt = 1, Android = 2 };

/// What the game knows about a purchase, beside what the store says.
struct PurchaseContext {
    std::string serverAddress;
    int channel = 0;
    int country = 0;
    int payType = 0;
    std::string productId;
    int itemType = 0;
    int userId = 0;
};

/// The one-line JSON report by which the server verifies and credits a purchase. There is none for an unknown store, or
/// when the store's text is not JSON. Only the receipt store's `status` is reported; the other's is in its text.
std::optional<std::string> purchaseReport(const PurchaseContext& context, StoreKind store, int status,
                                          std::string_view storeText);

/// The store's purchases whose reports wait for the hall's answer, oldest first. The store has taken the money, and
/// only the hall's answer, a recharge result, tells that the chips were credited: a report stays until it comes, across
/// runs too, in a file of the profile that is written again whenever one is added, goes out or is answered. The store
/// keeps a purchase open, and hands it over again at the next start, until it is told that the purchase is finished:
/// that is told once the report is in the file, or, when the file cannot be written, once the hall has answered it. A
/// purchase handed over again whose report waits adds none. The hall credits a report to the account logged in on its
/// link, so each goes only when its account is logged in; one made before the run's first account data is taken for
/// that account's. The hall credits an order once, however often it hears of it.
///
/// The answer names no report, so they go one at a time, and the next recharge result on the link answers the one out.
/// One ordered link brings a let-go report's late answer, if any, before the answers to what went after it, and never
/// after the next account data: until those come no other report goes, so that a late answer settles only its own.
/// One let go goes again with those account data, and if it is let go again, at the account data after with a pause
/// that doubles each time, from 20 s to at most 10 minutes; at a login at once.
///
/// A recharge result also comes when an order paid on the web or by SMS or card is credited, and a hall may send it
/// with the report's number. While any such order is open, a result that comes while a report is out may be either: it
/// lets the report go instead of settling it, and the report goes again after the account data that the caller asks
/// for. Each result that may be an order's credit is taken for one, and an order whose page the player closed is taken
/// for unpaid, so that a report is settled only by a result that no open order could have brought.
class PurchaseReports {
public:
    /// Keeps the reports in that file from now on, and takes those that it holds, before any added since the start. A
    /// file that does not read as reports, or anything else in its place such as a folder, is moved aside with a
    /// warning in the log, and what it holds is lost to this run only; one that cannot be moved is left as it is, and
    /// nothing is kept. Nor is anything without a call, as in
    /// a profile that cannot be written.
    void keepIn(std::string path);

    /// One of that account, for a purchase of that many chips or diamonds (0: not known). With the store's product, the
    /// store is told that the purchase is finished once the report is safe. A report that names the store order of one
    /// that waits is not added again: the store has handed the purchase over once more.
    void add(std::string report, int userId, std::int64_t amount = 0, std::string storeProduct = {});

    /// The account data of that account have come, with that gain, as those of a login or not. No late answer can
    /// come now to what went before them. Gives the gain that a notice tells now, if they show the credit of a report
    /// let go: the player is told when the chips show, and not again at the report's answer.
    std::optional<std::int64_t> onAccountData(int userId, std::int64_t gain, bool isLogin);
    /// Whether a report of that account may go now: none is out or let go, and one is due.
    bool hasNext(int userId) const;
    /// How long until a report of that account may go, when none is out or let go and one waits for its pause.
    std::optional<std::chrono::microseconds> nextPause(int userId) const;
    /// The oldest report of that account that is due, which is out from now on. Only when `hasNext`.
    std::string takeNext(int userId);

    /// The report out has its answer, which showed that gain, and is done with. Gives the gain that its notice tells,
    /// if it has one.
    std::optional<std::int64_t> settle(std::int64_t answerGain);
    /// The report out has been let go, by the deadline or with its link.
    void letGo();
    /// The report out or let go has had a recharge result that may be its answer or an order's: it is let go, to go
    /// again after the next account data.
    void letGoUnsure();
    /// A recharge result that answered no report out: it is the late answer of the one let go, if one is. Gives the
    /// gain that its notice tells, if it has one.
    std::optional<std::int64_t> settleLate(std::int64_t answerGain);

    /// An order to be paid outside the store is open: its credit may come as a recharge result of either number.
    void onOrderOpened() { ++m_openOrders; }
    /// The page of an open order was closed before any credit took it: it is taken for unpaid.
    void onOrderPageClosed() { m_openOrders = std::max(m_openOrders - 1, 0); }
    /// Whether a recharge result may be an order's credit rather than a report's answer. It is taken for the credit of
    /// one of the open orders, which is no longer open.
    bool takesOrderCredit();

    /// Whether a report of that account may be credited and not shown yet, so that its balances are not known.
    bool holdsBalances(int userId) const;

    bool empty() const { return m_reports.empty(); }
    std::size_t size() const { return m_reports.size(); }

private:
    using State = buyTask_t::State;

    static bool goesNow(const buyTask_t& report, int userId);
    bool blocks() const;
    std::optional<std::int64_t> settleOne(State state, std::int64_t answerGain);
    /// Writes the file if the reports have changed, and tells the store of those that it holds now.
    void save();
    void finishAtTheStore(buyTask_t& report);

    std::vector<buyTask_t> m_reports;
    /// Those whose credit has not come, as far as is known.
    int m_openOrders = 0;
    std::string m_path;
    /// What the file holds, so that only a change is written, and a failed write is told once.
    std::string m_saved;
    bool m_isSaveFailing = false;
};
