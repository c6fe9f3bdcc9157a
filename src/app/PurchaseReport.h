#pragma once

#include "app/ServerRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
/// only the hall's answer, a recharge result, tells that the chips were credited: a report stays until it comes. The
/// hall credits a report to the account logged in on its link, so each goes only when its account is logged in; one
/// made before the run's first account data is taken for that account's. One let go goes again with the next account
/// data, and one let go again on the same link at the next login. The hall credits an order once, however often it
/// hears of it.
///
/// The answer names no report, so they go one at a time, and the next recharge result on the link answers the one out.
/// One ordered link brings a let-go report's late answer, if any, before the answers to what went after it, and never
/// after the next account data: until those come no other report goes, so that a late answer settles only its own.
class PurchaseReports {
public:
    void add(std::string report, int userId);

    /// The account data of that account have come, with that gain, as those of a login or not. No late answer can
    /// come now to what went before them.
    void onAccountData(int userId, std::int64_t gain, bool isLogin);
    /// Whether a report of that account may go now: none is out or let go.
    bool hasNext(int userId) const;
    /// The oldest report of that account that waits, which is out from now on. Only when `hasNext`.
    std::string takeNext(int userId);

    /// The report out has its answer, and is done with. Gives the gain that the account data showed for it.
    std::int64_t settle();
    /// The report out has been let go, by the deadline or with its link.
    void letGo();
    /// A recharge result that answered no report out: it is the late answer of the one let go, if one is.
    void settleLate();

    bool empty() const { return m_reports.empty(); }
    std::size_t size() const { return m_reports.size(); }

private:
    using State = buyTask_t::State;

    static bool goesNow(const buyTask_t& report, int userId);

    std::vector<buyTask_t> m_reports;
};
