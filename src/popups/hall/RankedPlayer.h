#pragma once

#include "app/ServerRecords.h"
#include "app/UserData.h"

// What the lobby's ranking board and the ranking popup do with a row.

/// A record to draw the player's head from. The own one is taken as it is now, since the ranking may be older.
CUserData headOf(const texasRanking_t& player);

/// Makes that player's table the one to enter next. False when the ranking, which may have been replaced since the row
/// was drawn, no longer has him at a table.
bool prepareToFollow(int userId);
