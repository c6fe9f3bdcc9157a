#pragma once

#include "app/GameCodes.h"
#include "app/Locale.h"
#include "app/ServerRecords.h"
#include "engine/core/Geometry.h"

#include <string>

// What the lobby and the halls decide without a node in sight.

/// The stake levels as the server numbers them. The chip hall has a tab for each of the first three.
namespace roomLevel {

inline constexpr int kPrimary = 1;
inline constexpr int kIntermediate = 2;
inline constexpr int kSenior = 3;
inline constexpr int kDiamond = 4;

} // namespace roomLevel

/// Mainland China has feature switches of its own for these two.
Feature slotMachineSwitch(CountryArea area);
Feature diamondExchangeSwitch(CountryArea area);

/// The layout nodes and the picture of one hostess.
struct HostessLook {
    const char* figure;
    const char* chestArea;
    const char* bubble;
    /// Its opaque pixels take the touches on her body.
    const char* bodyPicture;
    /// Whether there are face animations for this picture.
    bool animated = false;
    /// How far she stands above her place in the layout.
    int lift = 0;
};

HostessLook hostessFor(CountryArea area, bool tablet);

/// The hostess's speech bubble, with the middle of its text.
struct BubbleShape {
    engine::Size size;
    engine::Vec2 textPosition;
};

/// The bubble for a saying that measures `line` on one line, and wraps at `lineWidth`.
BubbleShape bubbleFor(engine::Size line, int lineWidth);

/// The frame of the picture on a level's card, counted from 1.
std::string roomCardFrame(int level, int number);

/// "Blinds 50/100".
std::string blindsText(const roomListItem_t& room);
/// The table size and the balances that a room is meant for; empty for a room without a lower limit.
std::string entryLimitText(const roomListItem_t& room, int tableSize);
/// "Online: 1284".
std::string onlineText(int count);
