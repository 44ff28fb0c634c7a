#pragma once
// The saved games: eight named slots and the game in progress, each a section of the program's
// INI file holding the same thirteen keys.

#include <chrono>
#include <string>
#include <string_view>

#include "GameState.h"
#include "IniFile.h"
#include "Messages.h"

namespace zorvani {

inline constexpr int kSavedGameSlots = 8;   // slots 0..7: "GameNo1".."GameNo8"
inline constexpr int kCurrentGameSlot = 8;  // "CurrentGame", written on exit, read on start

// The section of a slot; empty for a slot outside 0..8.
std::string SavedGameSection(int slot);

// The separator of the date format `dateFormat` (as nl_langinfo(D_FMT) gives it: "%d.%m.%Y"
// gives '.'); '/' when it has none.
char DateSeparatorOf(std::string_view dateFormat);
// The separator of the current LC_TIME locale's date format.
char UserDateSeparator();

// "mm/dd/yy" with `separator` in place of each '/'.
std::string FormatGameDate(std::chrono::year_month_day date, char separator);
// Today's local date in that form, with the user's separator.
std::string TodayGameDate();

// Saves the game to a slot or loads it from one. A save writes `name` as the game's name (always
// "CurrentGame" in the CurrentGame slot) and `today` as its date; it returns false, after telling
// the player, when the file cannot be written, and the game in memory is untouched either way.
// A load never fails: missing keys read as a fresh game's values, and values no play can produce
// are brought into the range the game can play on. Returns false for a slot outside 0..8.
bool SaveLoadGame(GameState& game, int slot, bool save, const std::string& name,
                  const IniFile& file, Messages& messages,
                  const std::string& today = TodayGameDate());

}  // namespace zorvani
