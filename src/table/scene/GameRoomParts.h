#pragma once

// What the source files of CGameRoom share, and nobody else includes.

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "table/cards/SeqAnimationManager.h"
#include "table/rules/SeatRing.h"
#include "table/scene/GameData.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/MyTexasView.h"
#include "table/seats/OperatePanel.h"
#include "table/seats/Player.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"

#include <ranges>

namespace room {

/// The z-order of what plays over the seats.
inline constexpr int kEffectZ = 2000;

/// The tint of the own cards once they are out of the hand.
inline constexpr engine::Rgb kFoldedTint{178, 178, 178};

inline constexpr auto kPlaces = std::views::iota(1, kPlaceCount + 1);
inline constexpr auto kBoardIndices = std::views::iota(1, kBoardCardCount + 1);

inline bool isHandOver()
{
    return g_RoomConfig.GetGameStatus() >= TablePhase::Ending;
}

} // namespace room
