#pragma once

#include <string>

/// A countdown as minutes and seconds, "02:05". Whole hours are dropped, and a time that has run out is "00:00".
std::string getTimeString(int seconds);

/// Today's local month (1 to 12) and day of the month.
void GetTimeDateYue(int& month, int& day);

/// Today's local day of the month.
int GetTimeDateNum();
