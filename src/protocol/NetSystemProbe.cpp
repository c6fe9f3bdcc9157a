#include "protocol/NetSystem.h"

#include "engine/core/Scheduler.h"
#include "protocol/JsonCommands.h"
#include "protocol/Screens.h"
#include "protocol/SignalLevel.h"
#include "support/Clock.h"
#include "support/Log.h"
#include "table/scene/GameRoom.h"

using namespace protocol;

namespace {

constexpr const char* kProbeTimer = "NetSpeedTestTimer";
constexpr const char* kTimeOutTimer = "NetSpeedTimeOut";
constexpr const char* kSilenceTimer = "TableSilenceWatch";
constexpr float kProbeInterval = 10;
constexpr float kProbeTimeOut = 3;
/// The hall's watchdog, which counts whole seconds, lets its link be silent for up to 11 s, and so may the table's.
/// However late they come, the probe's answers come every 10 s, and keep a slow link that is alive.
constexpr std::chrono::seconds kLongestSilence{11};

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
}

void CNetSystem::RequireNetSpeed()
{
    sendJsonToTable(Command::LatencyProbe);
    m_session.probeSentAt = support::Clock::ticks();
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

/// A late answer is waited for; only a link that has said nothing at all for the hall's time is connected again.
void CNetSystem::watchTableSilence()
{
    if (!controller().GetRoomScene())
        return;
    const auto silence = support::Clock::ticks() - m_session.tableHeardAt;
    if (silence > kLongestSilence) {
        support::log::notice("the table link is silent; connecting again");
        ReconnectRoom();
        return;
    }
    // Looked at again when it would have been silent that long, unless the probe's answer comes first.
    const float wait = secondsOf(kLongestSilence - silence);
    engine::Scheduler::instance().scheduleOnce(this, kSilenceTimer, wait, [this] { watchTableSilence(); });
}
