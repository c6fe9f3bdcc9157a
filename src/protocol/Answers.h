#pragma once

#include "protocol/Commands.h"
#include "protocol/PendingRequests.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace protocol {

class Reader;

/// An answer that settles a request only when it says so, such as a broadcast that names the player who acted. It
/// reads a copy of the answer from its first field.
using Rule = bool (*)(Reader& answer);

/// The table tells every seat of a tip, and names the tipper's account after his seat.
bool namesOwnAccount(Reader& answer);
/// A broadcast that starts with the seat it is about.
bool namesOwnSeat(Reader& answer);
/// The turn offered to the player again as it was: the server refused his move.
bool offersOwnTurnAgain(Reader& answer);
/// The box's status answers a claim when it grants the box or offers none that is ready. One that offers the ready box
/// again answers the question for the status that went before the claim.
bool answersClaim(Reader& answer);

/// A message that settles a request, with the rule that it must meet when only some of its kind do.
struct Answer {
    Command command;
    Rule rule = nullptr;
};

/// What brings back the server's figure when the answer to a request is lost, with its link or at the deadline. The
/// server may or may not have acted on the request, and only what it tells afterwards is true.
enum class Recovery {
    /// Its answer tells nothing that the next one would not: the control comes back, and that is all.
    Nothing,
    /// The same, and the question may go again at once, without the pause that its answer would have started.
    AskAgain,
    /// The hall's account data, which the login in use asks for again.
    AccountData,
    /// The account data again, and until they come every screen that shows the balances shows them waiting: the
    /// server may have taken the stake and paid the prize.
    Balances,
    /// The account data again, with which the report goes again: the store has taken the money.
    ReportAgain,
    /// The account data again: a binding leaves the player logged in as he was, and they tell whether his account has
    /// the phone now.
    PhoneBinding,
    /// The payout account that the hall has bound, which comes with the account data asked again.
    PayoutAccount,
    /// A login with the form's phone and password, whose answer tells whether the hall took the form.
    FormLogin,
    /// The way into a table ends as a refused one does, back in the game hall. One that the hall link took with it is
    /// asked for again at the next login.
    TableEntry,
    /// The table's state, which follows every connection of the table link: one that holds is connected again.
    TableState,
    /// A step of the table link's way to the table, which each of its connections takes again from the login. At the
    /// deadline, an entry that has not shown its table yet ends as a refused one does, back in the game hall; one that
    /// came back to a table it shows is connected again. One lost with its link is asked again by the next connection.
    TableLinkEntry,
};

/// What the answer to a request let go at the deadline does when it comes after all. The player has been told that the
/// request failed, and what its recovery asked comes after this answer on the same link.
enum class Late {
    /// It is handled as one in time: what it tells is the server's, and it opens nothing that the player waits for.
    Handled,
    /// The same, but while the same request is out again its handler shows the figures only, and says and opens
    /// nothing that the player would take for the answer to the one out (`Answered::isQuiet`).
    QuietWhileAskedAgain,
    /// The same, but while the same request is out again it is not handled: the one out gets its own answer.
    DroppedWhileAskedAgain,
    /// It is not handled: what the recovery asked tells all that it would, and what it would open or send is not
    /// awaited any more.
    Dropped,
};

/// Whether the recovery asks the server something on the request's own link. One link delivers in order, so once that
/// is answered, the answer to the request let go will not come any more.
constexpr bool asksAfter(Recovery recovery)
{
    return recovery != Recovery::Nothing && recovery != Recovery::AskAgain;
}

/// A value that a row must state: it has no default, so that a row that leaves it out does not compile.
template <typename Value>
struct Stated {
    // Implicit both ways, so that a row states it as the value itself and a reader takes it as one.
    constexpr Stated(Value value) : value(value) {}
    constexpr operator Value() const { return value; }

    Value value;
};

/// A request that waits for its answer in the session's book.
struct WaitingRequest {
    Command request;
    std::initializer_list<Answer> answers;
    Recovery recovery;
    /// Each row says what its late answer does, for a late answer that acts as one in time may open or pay what the
    /// player was told has failed.
    Stated<Late> late;
};

/// Every request that waits for its answer: what settles it, what brings the server's figure back when that never
/// comes, and what its answer may still do when it comes too late. Only a request that has a row here can wait
/// (`AskedRequest`). The dispatcher applies the late rule before the handler runs, and hands the handlers that tell
/// them apart what the answer settled (`Answered`).
inline constexpr WaitingRequest kWaitingRequests[] = {
    // Each code cancels the one before it, and a second one is worth as much as a late answer.
    {Command::SendCode, {{Command::SendCode}}, Recovery::Nothing, Late::Handled},
    // The form out gets its own answer, and one let go has asked what tells whether the hall took it: the account data,
    // or the form's login, which alone stores the number and password, and whose answer a late one must not take for
    // its own by logging in again.
    {Command::BindPhone, {{Command::BindPhone}}, Recovery::PhoneBinding, Late::DroppedWhileAskedAgain},
    {Command::RegisterPhone, {{Command::BindPhone}}, Recovery::FormLogin, Late::Dropped},
    {Command::ResetPassword, {{Command::ResetPassword}}, Recovery::FormLogin, Late::Dropped},

    {Command::PayRecords, {{Command::PayRecords}}, Recovery::AskAgain, Late::Handled},
    {Command::BindPayoutAccount, {{Command::BindPayoutAccount}}, Recovery::PayoutAccount, Late::Dropped},
    {Command::ExchangeDiamonds, {{Command::ExchangeDiamonds}}, Recovery::AccountData, Late::QuietWhileAskedAgain},
    // An order's answer opens its page or its payment, and the player, told that it failed, may have ordered again
    // since. Asking for the account data goes past the order, after which the next order's answer is known for its
    // own.
    {Command::WebPay, {{Command::PayOrder}}, Recovery::AccountData, Late::Dropped},
    // A store's report is answered by the recharge result of its own number; a paid web order is pushed under the
    // other, which settles no report. The account data that the let-go asks for send the report again, and a late
    // answer settles the report that it is to.
    {Command::PurchaseReport, {{Command::Recharge}}, Recovery::ReportAgain, Late::Handled},

    {Command::VersionReward, {{Command::VersionReward}}, Recovery::AccountData, Late::Handled},
    {Command::LoginReward, {{Command::LoginReward}}, Recovery::AccountData, Late::Handled},
    // A wheel that turns for the spin out must not come to rest on the prize of one let go.
    {Command::WheelSpin, {{Command::WheelSpin}}, Recovery::AccountData, Late::QuietWhileAskedAgain},
    {Command::SlotSpin, {{Command::SlotSpin}}, Recovery::Balances, Late::Handled},

    // The entry has ended in the game hall, and the player may be on his way to another table.
    {Command::TableAddress, {{Command::TableAddress}}, Recovery::TableEntry, Late::Dropped},
    {Command::QuickStartAddress, {{Command::TableAddress}}, Recovery::TableEntry, Late::Dropped},
    // The table login leads to the entry, or straight back to the table that the server still keeps for the player.
    {Command::TableLogin,
     {{Command::EnterRoom}, {Command::TableReloginSuccess}},
     Recovery::TableLinkEntry,
     Late::Handled},
    {Command::QuickStart,
     {{Command::TableLoginSuccess}, {Command::EnterRoomRefused}},
     Recovery::TableLinkEntry,
     Late::Handled},
    {Command::EnterStakeRoom,
     {{Command::TableLoginSuccess}, {Command::EnterRoomRefused}},
     Recovery::TableLinkEntry,
     Late::Handled},
    {Command::EnterRoomByNumber,
     {{Command::TableLoginSuccess}, {Command::EnterRoomRefused}},
     Recovery::TableLinkEntry,
     Late::Handled},
    // Written in reply as well (`kReplies`), so that it answers nothing that went after it.
    {Command::RequestTableInfo,
     {{Command::TableBaseInfo}, {Command::OwnSeatRestored}},
     Recovery::TableLinkEntry,
     Late::Handled},

    // A new table, which follows every connection and every change of table, answers whatever went before the question
    // for the table that it answers (`kReplies`), and the server has dropped or done it.
    // A player who has sat down is not moved to another table.
    {Command::ChangeTable, {{Command::TableBaseInfo}, {Command::SitDownAccepted}}, Recovery::TableState, Late::Handled},
    // The server drops a top-up that waited for the end of the hand when it frees the seat.
    {Command::SitDown,
     {{Command::SitDownAccepted},
      {Command::SitDownRefused},
      {Command::OwnSeatRestored},
      {Command::PlayerStoodUp, namesOwnSeat}},
     Recovery::TableState,
     Late::Handled},
    // The server ignores a tip from a seat that it has freed. A tip larger than the stack gets no answer at all, and
    // waits for the deadline.
    {Command::TipDealer,
     {{Command::TableBaseInfo}, {Command::PlayerStoodUp, namesOwnSeat}, {Command::DealerTipped, namesOwnAccount}},
     Recovery::TableState,
     Late::Handled},
    // The move is told to every seat, and a refused one is answered by the same turn again. A turn told again for
    // another reason, such as a tip that changed what a raise may be, answers nothing. A new hand answers neither a
    // move that came after the turn nor a show that came too late.
    {Command::Act,
     {{Command::TableBaseInfo},
      {Command::PlayerActed, namesOwnSeat},
      {Command::NextToAct, offersOwnTurnAgain},
      {Command::HandStart}},
     Recovery::TableState,
     Late::Handled},
    {Command::ShowCards,
     {{Command::TableBaseInfo}, {Command::ShowCards, namesOwnSeat}, {Command::HandStart}},
     Recovery::Nothing,
     Late::Handled},
    {Command::OpenTreasureBox, {{Command::TreasureBox, answersClaim}}, Recovery::TableState, Late::Handled},
};

/// A request, whether it waits in the book or not, and an answer that the server writes in reply to it.
struct Reply {
    Command request;
    Command answer;
};

/// Such an answer tells that the server has read the link up to the request: it settles nothing that went after that
/// request, and nothing let go before it will be answered any more. Of a kind of request that is out several times,
/// the oldest that has not had this answer is the one answered. Each is noted as it goes (`protocol::Request`).
inline constexpr Reply kReplies[] = {
    // Every login of the hall, the one that asks for the account data again as well.
    {Command::GuestLogin, Command::LoginResult},
    {Command::PhoneLogin, Command::LoginResult},
    {Command::FacebookLogin, Command::LoginResult},
    // The table's state, which each entry and each connection ask for.
    {Command::RequestTableInfo, Command::TableBaseInfo},
    {Command::RequestTableInfo, Command::OwnSeatRestored},
    // A table entry that ends asks for the ranking at once.
    {Command::Ranking, Command::Ranking},
};

/// Whether answers are written in reply to the request (`kReplies`).
constexpr bool isRepliedTo(Command request)
{
    return std::ranges::any_of(kReplies, [request](const Reply& reply) { return reply.request == request; });
}

/// What the answer being handled is to, which the dispatcher hands to the handlers that tell it apart.
struct Answered {
    /// The requests that were out and are settled.
    std::vector<Command> settled;
    /// The request let go at the deadline that it is to, if it is to one.
    std::optional<Command> letGo;
    /// It is to a request let go while the same request is out again, and tells that one nothing
    /// (`Late::QuietWhileAskedAgain`).
    bool isQuiet = false;
    /// The request that it is written in reply to (`kReplies`), if it is a reply: a login's answer is to that login.
    std::optional<Sent> reply;

    bool settles(Command request) const { return std::ranges::find(settled, request) != settled.end(); }
};

/// The request's row, or null.
constexpr const WaitingRequest* findWaiting(Command request)
{
    const auto* row = std::ranges::find(kWaitingRequests, request, &WaitingRequest::request);
    return row == std::end(kWaitingRequests) ? nullptr : row;
}

/// Whether the request has a row in `kWaitingRequests`.
constexpr bool isAnswered(Command request)
{
    return std::ranges::any_of(kWaitingRequests,
                               [request](const WaitingRequest& row) { return row.request == request; });
}

constexpr Recovery recoveryOf(Command request)
{
    const WaitingRequest* row = findWaiting(request);
    return row ? row->recovery : Recovery::Nothing;
}

/// A request that waits for its answer in the session's book. It is made from a command at compile time, and only from
/// one that has its row, so that none can be sent to wait for good or be let go without a way back.
class AskedRequest {
public:
    // Implicit, so that `ask(Command::SlotSpin)` reads as it means.
    consteval AskedRequest(Command request) : m_request(request)
    {
        if (!isAnswered(request))
            throw "a request that waits for its answer needs a row in kWaitingRequests";
    }

    constexpr Command command() const { return m_request; }

private:
    Command m_request;
};

} // namespace protocol
