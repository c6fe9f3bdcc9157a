#include "protocol/NetSystem.h"

#include "engine/core/Scheduler.h"
#include "protocol/JsonCommands.h"
#include "protocol/Screens.h"
#include "protocol/SignalLevel.h"
#include "support/Clock.h"
#include "table/scene/GameRoom.h"

using namespace protocol;

namespace {

constexpr const char* kProbeTimer = "NetSpeedTestTimer";
constexpr const char* kTimeOutTimer = "NetSpeedTimeOut";
constexpr float kProbeInterval = 10;
constexpr float kProbeTimeOut = 3;

} // namespace

void CNetSystem::StartTestNetSpeed()
{
    engine::Scheduler::instance().schedule(this, kProbeTimer, kProbeInterval, [this] { RequireNetSpeed(); });
    RequireNetSpeed();
}

void CNetSystem::StopTestNetSpeed()
{
    // The time-out goes too, or it could break the link of the next table.
    engine::Scheduler::instance().unschedule(this, kProbeTimer);
    engine::Scheduler::instance().unschedule(this, kTimeOutTimer);
}

void CNetSystem::RequireNetSpeed()
{
    sendJsonToTable(Command::LatencyProbe);
    m_session.probeSentAt = support::Clock::ticks();
    engine::Scheduler::instance().scheduleOnce(this, kTimeOutTimer, kProbeTimeOut, [this] { onHeartBeatTimeout(); });
}

// No fields
void CNetSystem::ProcessNetSpeed(Reader&)
{
    engine::Scheduler::instance().unschedule(this, kTimeOutTimer);
    if (CGameRoom* room = controller().GetRoomScene())
        room->onCMDNetSignal(signalLevel(support::Clock::ticks() - m_session.probeSentAt));
}

void CNetSystem::onHeartBeatTimeout()
{
    if (CGameRoom* room = controller().GetRoomScene()) {
        room->onCMDNetSignal(kNoSignal);
        ReconnectRoom();
    }
}
