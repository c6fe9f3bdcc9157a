#include "table/seats/UserPanel.h"

#include "app/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Player.h"
#include "table/seats/TexasSeatMove.h"

#include <cmath>

// The seats turn the short way that brings the local player's to the bottom. Each passes the same number of used
// places, but as many single places as the gaps between those make it.

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kSlowStepSeconds = 0.4f;

bool turnsClockwise(int ownPlace)
{
    return ownPlace < CRoomConfig::m_myPlace;
}

int stepsFrom(int place, int ownPlace)
{
    const int used = g_RoomConfig.GetOneCount(ownPlace, CRoomConfig::m_myPlace);
    return turnsClockwise(ownPlace) ? g_RoomConfig.GetDiffCountLeft(place, used)
                                    : g_RoomConfig.GetDiffCountRight(place, used);
}

int placeAfter(int place, int steps, bool clockwise)
{
    return (place - 1 + (clockwise ? steps : kPlaceCount - steps)) % kPlaceCount + 1;
}

/// Straight along the top and the bottom of the table, and in an arc round its ends.
ActionRef step(int from, int to, bool clockwise, float seconds)
{
    const Vec2 start = CRoomConfig::m_seatPos[from];
    const Vec2 end = CRoomConfig::m_seatPos[to];
    const bool staysOnOneSide = start.x * end.x > 0;
    if (!staysOnOneSide)
        return act::moveTo(seconds, end);

    const Vec2 center{std::copysign(288.0f, end.x), clockwise ? 16 : 18};
    const Vec2 a = start - center;
    const Vec2 b = end - center;
    const float angle = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    return act::together(CTexasSeatMove::create(seconds, {center, angle}),
                         act::scaleTo(seconds, g_RoomConfig.m_seatScale[to]));
}

} // namespace

void CUserPanel::SetSeatNewPos(int ownPlace)
{
    m_userData->setSeatId(placeAfter(place(), stepsFrom(place(), ownPlace), turnsClockwise(ownPlace)));
    snapToPlace();
}

bool CUserPanel::MoveAndSeat(int ownPlace)
{
    if (ownPlace == CRoomConfig::m_myPlace)
        return false;

    const bool clockwise = turnsClockwise(ownPlace);
    const int steps = stepsFrom(place(), ownPlace);
    // A seat with a shorter way than the local player's starts slowly, so that they arrive together.
    const bool startsSlowly = steps < stepsFrom(ownPlace, ownPlace);
    std::vector<ActionRef> way;
    for (int i = 0; i < steps; ++i) {
        const int next = placeAfter(place(), 1, clockwise);
        way.push_back(step(place(), next, clockwise, i == 0 && startsSlowly ? kSlowStepSeconds : kStepSeconds));
        m_userData->setSeatId(next);
    }
    way.push_back(act::call([this] { MoveCallBack(); }));

    m_isMoving = true;
    m_seatBtn->stopAllActions();
    m_seatBtn->runAction(act::sequence(std::move(way)));
    return true;
}

void CUserPanel::MoveCallBack()
{
    m_isMoving = false;
    snapToPlace();
    GetPlayer()->EndSeatMove();
}
