#pragma once

#include "protocol/Commands.h"

#include <algorithm>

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

struct Answer {
    Command answer;
    Command request;
    Rule rule = nullptr;
};

/// Which answers settle which requests. Only a request that has a row here can wait for its answer (`AskedRequest`);
/// one whose answer never comes is let go at the deadline.
inline constexpr Answer kAnswers[] = {
    {Command::SendCode, Command::SendCode},
    {Command::BindPhone, Command::BindPhone},
    {Command::BindPhone, Command::RegisterPhone},
    {Command::ResetPassword, Command::ResetPassword},

    {Command::PayRecords, Command::PayRecords},
    {Command::BindPayoutAccount, Command::BindPayoutAccount},
    {Command::ExchangeDiamonds, Command::ExchangeDiamonds},
    {Command::PayOrder, Command::WebPay},
    // A paid web order is pushed under the other number of the recharge result, which settles no report.
    {Command::Recharge, Command::PurchaseReport},

    {Command::VersionReward, Command::VersionReward},
    {Command::LoginReward, Command::LoginReward},
    {Command::WheelSpin, Command::WheelSpin},
    {Command::SlotSpin, Command::SlotSpin},

    {Command::TableAddress, Command::TableAddress},
    {Command::TableAddress, Command::QuickStartAddress},

    // A new table, which follows every connection and every change of table, answers nothing that went before it.
    {Command::TableBaseInfo, Command::ChangeTable},
    {Command::TableBaseInfo, Command::TipDealer},
    {Command::TableBaseInfo, Command::ShowCards},
    {Command::TableBaseInfo, Command::Act},
    {Command::SitDownAccepted, Command::SitDown},
    // A player who has sat down is not moved to another table.
    {Command::SitDownAccepted, Command::ChangeTable},
    {Command::SitDownRefused, Command::SitDown},
    {Command::OwnSeatRestored, Command::SitDown},
    // The server ignores a tip from a seat that it has freed, and drops a top-up that waited for the end of the hand.
    {Command::PlayerStoodUp, Command::SitDown, namesOwnSeat},
    {Command::PlayerStoodUp, Command::TipDealer, namesOwnSeat},
    // A tip larger than the stack gets no answer at all, and waits for the deadline.
    {Command::DealerTipped, Command::TipDealer, namesOwnAccount},
    // The move is told to every seat, and a refused one is answered by the same turn again. A turn told again for
    // another reason, such as a tip that changed what a raise may be, answers nothing. A new hand answers neither a
    // move that came after the turn nor a show that came too late.
    {Command::PlayerActed, Command::Act, namesOwnSeat},
    {Command::NextToAct, Command::Act, offersOwnTurnAgain},
    {Command::HandStart, Command::Act},
    {Command::ShowCards, Command::ShowCards, namesOwnSeat},
    {Command::HandStart, Command::ShowCards},
    {Command::TreasureBox, Command::OpenTreasureBox, answersClaim},
};

/// Whether an answer in `kAnswers` settles the request.
constexpr bool isAnswered(Command request)
{
    return std::ranges::any_of(kAnswers, [request](const Answer& answer) { return answer.request == request; });
}

/// A request that waits for its answer in the session's book. It is made from a command at compile time, and only from
/// one that an answer settles, so that none can be sent to wait for good.
class AskedRequest {
public:
    // Implicit, so that `ask(Command::SlotSpin)` reads as it means.
    consteval AskedRequest(Command request) : m_request(request)
    {
        if (!isAnswered(request))
            throw "a request that waits for its answer needs a row in kAnswers";
    }

    constexpr Command command() const { return m_request; }

private:
    Command m_request;
};

} // namespace protocol
