#include "protocol/NetSystem.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "net/BnetPacket.h"
#include "protocol/Answers.h"
#include "protocol/Links.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "protocol/Screens.h"
#include "protocol/TableMessages.h"
#include "support/Clock.h"
#include "table/scene/RoomConfig.h"

#include <algorithm>
#include <ranges>

using namespace protocol;

bool protocol::namesOwnAccount(Reader& answer)
{
    answer.byte();
    return answer.int32() == g_MyUserData->GetID();
}

bool protocol::namesOwnSeat(Reader& answer)
{
    const int seat = answer.byte();
    return seat != 0 && seat == g_RoomConfig.m_ownSeat;
}

bool protocol::offersOwnTurnAgain(Reader& answer)
{
    const TurnOffer turn = readTurnOffer(answer);
    return turn.seat != 0 && turn.seat == g_RoomConfig.m_ownSeat && turn == g_RoomConfig.m_lastTurn;
}

bool protocol::answersClaim(Reader& answer)
{
    const bool allTaken = answer.byte() == 1;
    const bool ready = answer.byte() == 1;
    answer.int32();
    answer.int32();
    const bool granted = answer.int32() > 0;
    return allTaken || !ready || granted;
}

namespace {

Link linkOf(Command command)
{
    const auto number = static_cast<unsigned>(command);
    const bool isTable = number >= static_cast<unsigned>(Command::QuickStart) || command == Command::LatencyProbe ||
                         command == Command::TableLogin || command == Command::Chat || command == Command::VoiceChunk ||
                         command == Command::VoiceStatus;
    return isTable ? Link::Table : Link::Hall;
}

/// What follows from the request's recovery alone. The table's words depend on what becomes of the table.
Unanswered unansweredOf(Command request)
{
    // An order that opened no page has cost nothing, and another may be made.
    if (request == Command::WebPay)
        return Unanswered::TryAgain;
    switch (recoveryOf(request)) {
    case Recovery::ReportAgain: return Unanswered::PurchaseConfirmed;
    case Recovery::AccountData:
    case Recovery::Balances: return Unanswered::BalanceChecked;
    case Recovery::PhoneBinding:
    case Recovery::PayoutAccount:
    case Recovery::FormLogin: return Unanswered::AccountChecked;
    case Recovery::Nothing:
    case Recovery::AskAgain:
    case Recovery::TableEntry:
    case Recovery::TableState:
    case Recovery::TableLinkEntry: break;
    }
    return Unanswered::TryAgain;
}

const char* tipOf(Unanswered unanswered)
{
    switch (unanswered) {
    case Unanswered::PurchaseConfirmed: return "str_unanswered_purchase";
    case Unanswered::BalanceChecked: return "str_unanswered_balance";
    case Unanswered::AccountChecked: return "str_unanswered_account";
    case Unanswered::TableRefreshed: return "str_unanswered_table";
    case Unanswered::TryAgain: break;
    }
    return "str_unanswered_try_again";
}

bool hallAnswers(HallStatus status, bool needsLogin)
{
    if (needsLogin)
        return status == HallStatus::LoggedIn;
    return status == HallStatus::Connected || status == HallStatus::LoginSent || status == HallStatus::LoggedIn;
}

} // namespace

bool CNetSystem::ask(AskedRequest asked, Gate gate)
{
    const Command request = asked.command();
    const Link link = linkOf(request);
    if (link == Link::Hall && gate != Gate::None &&
        !hallAnswers(controller().GetHallLoginStatus(), gate == Gate::Login)) {
        showTip("str_network_error");
        return false;
    }
    if (!m_session.pending.take(request, link))
        return false;
    m_session.unwritten.insert(request);
    // Another screen that shows the same request shows it waiting.
    tellScreens(News::RequestAsked);
    return true;
}

bool CNetSystem::askStep(AskedRequest asked)
{
    const Command request = asked.command();
    if (!m_session.pending.takeStep(request, linkOf(request)))
        return false;
    m_session.unwritten.insert(request);
    tellScreens(News::RequestAsked);
    return true;
}

std::optional<Sent> CNetSystem::noteSent(Command request, Link link)
{
    m_session.unwritten.erase(request);
    if (!isRepliedTo(request))
        return std::nullopt;
    return m_session.pending.note(request, link);
}

std::optional<Answered> CNetSystem::settleAnswer(const icBnetPacket& packet)
{
    const auto command = static_cast<Command>(packet.GetCmdType());
    std::vector<Command> requests;
    for (const WaitingRequest& row : kWaitingRequests) {
        const bool meets = std::ranges::any_of(row.answers, [&](const Answer& answer) {
            if (answer.command != command)
                return false;
            if (!answer.rule)
                return true;
            icBnetPacket copy;
            copy.CopyPacket(&packet);
            Reader in(copy);
            return answer.rule(in);
        });
        if (meets)
            requests.push_back(row.request);
    }
    PendingRequests::Settlement settlement = m_session.pending.settle(command, requests);
    // A screen may wait for an answer that only another one handles, as a table popup does for the table scene.
    if (!settlement.settled.empty())
        tellScreens(News::RequestSettled);

    // An answer that only ever comes to a request, when none is out nor let go, is to one that the book has forgotten:
    // one let go, behind a reply that it took for a later request's. Such a request's late answer is dropped, and so is
    // this one, for the player has been told that it failed.
    const auto dropsLateAnswer = [](Command request) { return findWaiting(request)->late == Late::Dropped; };
    if (settlement.settled.empty() && !settlement.letGo && !requests.empty() &&
        std::ranges::all_of(requests, dropsLateAnswer))
        return std::nullopt;

    Answered answered{.settled = std::move(settlement.settled), .letGo = settlement.letGo, .reply = settlement.reply};
    if (answered.letGo) {
        const Late late = findWaiting(*answered.letGo)->late;
        const bool isAskedAgain = isAsked(*answered.letGo);
        if (late == Late::Dropped || (late == Late::DroppedWhileAskedAgain && isAskedAgain))
            return std::nullopt;
        answered.isQuiet = late == Late::QuietWhileAskedAgain && isAskedAgain;
    }
    return answered;
}

void CNetSystem::onLinkChange(Link link)
{
    answersLost(m_session.pending.letGo(link), Loss::LinkChanged);
}

void CNetSystem::letGoOverdueRequests()
{
    const std::vector<Command> overdue = m_session.pending.overdue();
    if (overdue.empty())
        return;
    for (const Command request : overdue)
        m_session.pending.letGo(request);
    answersLost(overdue, Loss::Deadline);
}

void CNetSystem::tellUnanswered(Unanswered unanswered)
{
    // Requests let go one after another are told of once, unless a later one has weightier news.
    const std::int64_t now = support::Clock::seconds();
    UnansweredTold& told = m_session.unansweredTold;
    if (told.news && now - told.at <= kLongestSilence.count() && unanswered <= *told.news)
        return;
    told = {.at = now, .news = unanswered};
    showTip(tipOf(unanswered));
}

void CNetSystem::answersLost(const std::vector<Command>& requests, Loss loss)
{
    if (requests.empty())
        return;
    Unanswered unanswered = std::ranges::max(requests | std::views::transform(unansweredOf));
    bool asksAccount = false;
    bool asksBalances = false;
    bool reportsAgain = false;
    bool endsTableEntry = false;
    bool leavesTable = false;
    bool reconnectsTable = false;
    for (const Command request : requests) {
        // One that reached no server has changed nothing there.
        if (m_session.unwritten.erase(request))
            continue;
        switch (recoveryOf(request)) {
        case Recovery::Nothing: break;
        case Recovery::AskAgain: m_session.askedAt.erase(request); break;
        case Recovery::PhoneBinding:
            m_session.isBindingUnconfirmed = true;
            asksAccount = true;
            break;
        case Recovery::PayoutAccount:
            // Until the hall tells what it has bound, the player is shown neither the account asked for nor none.
            controller().m_payoutAccount.reset();
            tellScreens(News::PayoutAccount);
            asksAccount = true;
            break;
        case Recovery::AccountData: asksAccount = true; break;
        case Recovery::Balances: asksBalances = asksAccount = true; break;
        case Recovery::ReportAgain: reportsAgain = asksAccount = true; break;
        case Recovery::FormLogin: logInWithFormOnceLinked(); break;
        case Recovery::TableEntry: endsTableEntry = true; break;
        case Recovery::TableState: reconnectsTable = true; break;
        case Recovery::TableLinkEntry:
            // The table link that connects again logs in again by itself. A player who has left has closed it.
            if (loss == Loss::Deadline && controller().GetRoomScene())
                (g_RoomConfig.GetIsFirstEnterRoom() ? leavesTable : reconnectsTable) = true;
            break;
        }
    }
    // A hall that is not logged in has lost its link, and its next login asks for the table again. The table link's
    // steps end the entry whatever the hall does.
    const bool endsEntry = leavesTable || (endsTableEntry && controller().GetHallLoginStatus() == HallStatus::LoggedIn);
    // A table link that changed brings the table's state with its next connection by itself.
    const bool refreshesTable = !endsEntry && reconnectsTable && loss == Loss::Deadline;
    // A link that changed is the watchdog's to tell of, if the hall stays away. At the deadline the link holds, and
    // the server has only not answered.
    // The login choices ask only for a code and the phone forms; the rest is the account's that the player has left,
    // and not worth a word there.
    const auto isAskedOnChoices = [](Command request) {
        return request == Command::SendCode || recoveryOf(request) == Recovery::FormLogin;
    };
    if (loss == Loss::Deadline && (!controller().hasLeftAccount() || std::ranges::any_of(requests, isAskedOnChoices))) {
        if (refreshesTable)
            unanswered = std::max(unanswered, Unanswered::TableRefreshed);
        tellUnanswered(unanswered);
    }

    tellScreens(News::RequestsLetGo);
    // Every screen that shows the balances shows them waiting for the server's figure.
    if (asksBalances)
        refreshBalances();
    // The report goes again with the account data that follow, or the next login.
    if (reportsAgain)
        controller().m_buyTasks.letGo();
    if (asksAccount)
        askAccountAgain();
    if (endsEntry)
        leaveTableEntry();
    else if (refreshesTable)
        ReconnectRoom();
}
