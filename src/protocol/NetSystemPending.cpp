#include "protocol/NetSystem.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "net/BnetPacket.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "table/scene/GameRoom.h"
#include "ui/widgets/TopTip.h"

#include <algorithm>

using namespace protocol;

namespace {

/// An answer that settles a request only when it says so, such as a broadcast that names the player who acted. It
/// reads a copy of the answer from its first field.
using Rule = bool (*)(Reader& answer);

/// The table tells every seat of a tip, and names the tipper's account after his seat.
bool namesOwnAccount(Reader& answer)
{
    answer.byte();
    return answer.int32() == g_MyUserData->GetID();
}

/// A broadcast that starts with the seat it is about.
bool namesOwnSeat(Reader& answer)
{
    const CGameRoom* const room = CZelcoMain::instance()->GetRoomScene();
    return room && room->IsMySelf(answer.byte());
}

/// The box's status answers a claim when it grants the box or offers none that is ready. One that offers the ready box
/// again answers the question for the status that went before the claim.
bool answersClaim(Reader& answer)
{
    const bool allTaken = answer.byte() == 1;
    const bool ready = answer.byte() == 1;
    answer.int32();
    answer.int32();
    const bool granted = answer.int32() > 0;
    return allTaken || !ready || granted;
}

struct Answer {
    Command answer;
    Command request;
    Rule rule = nullptr;
};

/// Which answers settle which requests. A request that waits for its answer and is not here stays out until its link
/// changes.
constexpr Answer kAnswers[] = {
    {Command::SendCode, Command::SendCode},
    {Command::BindPhone, Command::BindPhone},
    {Command::BindPhone, Command::RegisterPhone},
    {Command::ResetPassword, Command::ResetPassword},

    {Command::PayRecords, Command::PayRecords},
    {Command::BindPayoutAccount, Command::BindPayoutAccount},
    {Command::ExchangeDiamonds, Command::ExchangeDiamonds},
    {Command::PayOrder, Command::WebPay},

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
    {Command::DealerTipped, Command::TipDealer, namesOwnAccount},
    // Nor does it answer a tip larger than the stack; the next hand gives the player his button back.
    {Command::HandStart, Command::TipDealer},
    // The next turn follows the player's move, or asks him again after a refused one. A new hand answers neither a move
    // that came after the turn nor a show that came too late.
    {Command::NextToAct, Command::Act},
    {Command::PlayerActed, Command::Act, namesOwnSeat},
    {Command::HandStart, Command::Act},
    {Command::ShowCards, Command::ShowCards, namesOwnSeat},
    {Command::HandStart, Command::ShowCards},
    {Command::TreasureBox, Command::OpenTreasureBox, answersClaim},
};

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

bool CNetSystem::ask(Command request, Gate gate)
{
    const Link link = linkOf(request);
    if (link == Link::Hall && !hallAnswers(CZelcoMain::instance()->GetHallLoginStatus(), gate == Gate::Login)) {
        showTip("str_network_error");
        return false;
    }
    return m_session.pending.take(request, link);
}

void CNetSystem::settleAnswer(const icBnetPacket& packet)
{
    const auto command = static_cast<Command>(packet.GetCmdType());
    bool isTableAnswered = false;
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
        isTableAnswered =
            isTableAnswered || (linkOf(answer.request) == Link::Table && m_session.pending.isOut(answer.request));
        m_session.pending.settle(answer.request);
    }
    // A table popup may wait for an answer that only the table scene handles.
    if (isTableAnswered)
        tellScreens(News::TableAnswered);
}

void CNetSystem::onLinkChange(Link link)
{
    // A request for the purchase history whose answer is lost does not count against the pause.
    if (link == Link::Hall && m_session.pending.isOut(Command::PayRecords))
        m_session.lastPayRecordTime = 0;
    if (link == Link::Hall)
        onPhoneFormLost();
    if (m_session.pending.letGo(link))
        tellScreens(News::RequestsLetGo);
}
