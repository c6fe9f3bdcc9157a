#include "protocol/NetSystem.h"

#include "app/ZelcoMain.h"
#include "net/BnetPacket.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "ui/widgets/TopTip.h"

#include <algorithm>

using namespace protocol;

namespace {

/// An answer that settles a request only when it says so, such as a broadcast that names the player who acted. It
/// reads a copy of the answer from its first field.
using Rule = bool (*)(Reader& answer);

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

bool CNetSystem::ask(Command request, Gate gate, Refusal refusal)
{
    const Link link = linkOf(request);
    if (link == Link::Hall && !hallAnswers(CZelcoMain::instance()->GetHallLoginStatus(), gate == Gate::Login)) {
        if (refusal == Refusal::Tell)
            showTip("str_network_error");
        return false;
    }
    return m_session.pending.take(request, link);
}

void CNetSystem::settleAnswer(const icBnetPacket& packet)
{
    const auto command = static_cast<Command>(packet.GetCmdType());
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
        m_session.pending.settle(answer.request);
    }
}

void CNetSystem::onLinkChange(Link link)
{
    noteLinkChange(link);
    // A request for the purchase history whose answer is lost does not count against the pause.
    if (link == Link::Hall && m_session.pending.isOut(Command::PayRecords))
        m_session.lastPayRecordTime = 0;
    if (m_session.pending.letGo(link))
        tellScreens(News::RequestsLetGo);
}
