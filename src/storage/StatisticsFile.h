#pragma once
// The all-time statistics, kept in their own section "Statistics" of the saved-game file beside
// the saved games, whose sections and keys they never touch.

#include "IniFile.h"
#include "Messages.h"
#include "PlayTally.h"

namespace zorvani {

inline constexpr const char* kStatisticsSection = "Statistics";

// Missing or unreadable keys, and values no play can give (negative, not a number), read as 0.
PlayCounters ReadStatistics(const IniFile& file);

// Writes the section in one atomic replacement of the file; false, after telling the player,
// when the file cannot be written.
bool WriteStatistics(const IniFile& file, const PlayCounters& counters, Messages& messages);

}  // namespace zorvani
