#include "protocol/NetSystem.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "net/BnetPacket.h"
#include "protocol/Answers.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "protocol/Screens.h"
#include "protocol/TableMessages.h"
#include "table/scene/RoomConfig.h"

#include <algorithm>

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

/// Requests that may have moved money. When one gets no answer, the server may or may not have acted on it, and only
/// what it tells afterwards is true: the account data of a login for the hall, the table's state after a connection
/// for a seat.
constexpr Command kMovesMoney[] = {
    Command::SlotSpin, Command::WheelSpin, Command::LoginReward, Command::VersionReward,   Command::ExchangeDiamonds,
    Command::WebPay,   Command::SitDown,   Command::TipDealer,   Command::OpenTreasureBox, Command::PurchaseReport,
};

bool movesMoney(Command request)
{
    return std::ranges::find(kMovesMoney, request) != std::end(kMovesMoney);
}

Link linkOf(Command command)
{
    const auto number = static_cast<unsigned>(command);
    const bool isTable = number >= static_cast<unsigned>(Command::QuickStart) || command == Command::LatencyProbe ||
                         command == Command::TableLogin || command == Command::Chat || command == Command::VoiceChunk ||
                         command == Command::VoiceStatus;
    return isTable ? Link::Table : Link::Hall;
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
    // Another screen that shows the same request shows it waiting.
    tellScreens(News::RequestAsked);
    return true;
}

void CNetSystem::settleAnswer(const icBnetPacket& packet)
{
    const auto command = static_cast<Command>(packet.GetCmdType());
    m_session.settledNow.clear();
    for (const Answer& answer : kAnswers) {
        if (answer.answer != command)
            continue;
        if (answer.rule) {
            icBnetPacket copy;
            copy.CopyPacket(&packet);
            Reader in(copy);
            if (!answer.rule(in))
                continue;
        }
        if (m_session.pending.settle(answer.request))
            m_session.settledNow.push_back(answer.request);
    }
    // A screen may wait for an answer that only another one handles, as a table popup does for the table scene.
    if (!m_session.settledNow.empty())
        tellScreens(News::RequestSettled);
}

bool CNetSystem::answersAsked(Command request) const
{
    return std::ranges::find(m_session.settledNow, request) != m_session.settledNow.end();
}

void CNetSystem::onLinkChange(Link link)
{
    // A request for the purchase history whose answer is lost does not count against the pause.
    if (link == Link::Hall && m_session.pending.isOut(Command::PayRecords))
        m_session.lastPayRecordTime = 0;
    if (link == Link::Hall)
        onPhoneFormLost();
    const bool isSpinLetGo = link == Link::Hall && m_session.pending.isOut(Command::SlotSpin);
    if (m_session.pending.letGo(link))
        tellScreens(News::RequestsLetGo);
    // Every screen that shows the balances shows them waiting for the server's figure.
    if (isSpinLetGo)
        refreshBalances();
}

void CNetSystem::letGoOverdueRequests()
{
    const std::vector<Command> overdue = m_session.pending.overdue();
    if (overdue.empty())
        return;
    const auto isOverdue = [&overdue](Command request) { return std::ranges::find(overdue, request) != overdue.end(); };
    const auto movesMoneyOn = [&overdue](Link link) {
        return std::ranges::any_of(overdue,
                                   [link](Command request) { return linkOf(request) == link && movesMoney(request); });
    };

    // As when the link changes: the answer will not come, but the server may have acted.
    if (isOverdue(Command::PayRecords))
        m_session.lastPayRecordTime = 0;
    if (isOverdue(Command::BindPhone) || isOverdue(Command::RegisterPhone) || isOverdue(Command::ResetPassword))
        onPhoneFormLost();
    for (const Command request : overdue)
        m_session.pending.letGo(request);
    controller().showNetworkTip();
    tellScreens(News::RequestsLetGo);
    if (isOverdue(Command::SlotSpin))
        refreshBalances();

    // The account data also tell whether a binding took.
    if (movesMoneyOn(Link::Hall) || isOverdue(Command::BindPhone))
        askAccountAgain();
    if (movesMoneyOn(Link::Table))
        ReconnectRoom();
}
