#include "protocol/NetSystem.h"

#include "engine/core/Scheduler.h"
#include "protocol/JsonCommands.h"
#include "protocol/Links.h"
#include "protocol/Screens.h"
#include "protocol/SignalLevel.h"
#include "support/Clock.h"
#include "support/Log.h"
#include "table/scene/GameRoom.h"

#include <algorithm>

using namespace protocol;

namespace {

constexpr const char* kProbeTimer = "NetSpeedTestTimer";
constexpr const char* kTimeOutTimer = "NetSpeedTimeOut";
constexpr const char* kSilenceTimer = "TableSilenceWatch";
constexpr float kProbeInterval = 10;
constexpr float kProbeTimeOut = 3;

float secondsOf(std::chrono::microseconds span)
{
    return std::chrono::duration<float>(span).count();
}

} // namespace

void CNetSystem::StartTestNetSpeed()
{
    engine::Scheduler::instance().schedule(this, kProbeTimer, kProbeInterval, [this] { RequireNetSpeed(); });
    RequireNetSpeed();
}

void CNetSystem::StopTestNetSpeed()
{
    // The time-out and the watch go too, or they could break the link of the next table.
    for (const char* timer : {kProbeTimer, kTimeOutTimer, kSilenceTimer})
        engine::Scheduler::instance().unschedule(this, timer);
    m_session.probeUnansweredSince.reset();
}

void CNetSystem::RequireNetSpeed()
{
    sendJsonToTable(Command::LatencyProbe);
    m_session.probeSentAt = support::Clock::ticks();
    if (!m_session.probeUnansweredSince)
        m_session.probeUnansweredSince = m_session.probeSentAt;
    engine::Scheduler::instance().scheduleOnce(this, kTimeOutTimer, kProbeTimeOut, [this] { onHeartBeatTimeout(); });
}

void CNetSystem::hearTableLink()
{
    m_session.tableHeardAt = support::Clock::ticks();
}

// No fields
void CNetSystem::ProcessNetSpeed(Reader&)
{
    engine::Scheduler::instance().unschedule(this, kTimeOutTimer);
    engine::Scheduler::instance().unschedule(this, kSilenceTimer);
    m_session.probeUnansweredSince.reset();
    if (CGameRoom* room = controller().GetRoomScene())
        room->onCMDNetSignal(signalLevel(support::Clock::ticks() - m_session.probeSentAt));
}

void CNetSystem::onHeartBeatTimeout()
{
    if (CGameRoom* room = controller().GetRoomScene()) {
        room->onCMDNetSignal(kNoSignal);
        watchTableSilence();
    }
}

/// A late answer is waited for: only a link that has said nothing at all for the hall's time while a probe was out is
/// connected again. The silence before the probe went does not count, since a quiet table may say nothing between two.
void CNetSystem::watchTableSilence()
{
    if (!controller().GetRoomScene() || !m_session.probeUnansweredSince)
        return;
    const auto silence = support::Clock::ticks() - std::max(m_session.tableHeardAt, *m_session.probeUnansweredSince);
    if (silence > kLongestSilence) {
        support::log::notice("the table link is silent; connecting again");
        ReconnectRoom();
        return;
    }
    // Looked at again when it would have been silent that long, unless the probe's answer comes first.
    const float wait = secondsOf(kLongestSilence - silence);
    engine::Scheduler::instance().scheduleOnce(this, kSilenceTimer, wait, [this] { watchTableSilence(); });
}
