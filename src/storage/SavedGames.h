#pragma once
// The saved games: eight named slots and the game in progress, each a section of the program's
// INI file holding the same thirteen keys (SavedFields.h).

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

// Saves the game's saved fields (SavedFields.h) to a slot, with `name` as the game's name (always
// "CurrentGame" in the CurrentGame slot) and `today` as its date. Returns false, after telling the
// player, when the file cannot be written, and false for a slot outside 0..8; the game in memory
// is untouched either way.
bool SaveGame(const GameState& game, int slot, const std::string& name, const IniFile& file,
              Messages& messages, const std::string& today = TodayGameDate());

// Loads a slot's saved fields into the game, leaving the rest of the record as it is. A load
// never fails: missing keys read as a new game's values (a missing name as the slot's section,
// a missing date as `today`), and values no play can produce are brought into the range the game
// can play on. Returns false, changing nothing, for a slot outside 0..8.
bool LoadGame(GameState& game, int slot, const IniFile& file,
              const std::string& today = TodayGameDate());

// As LoadGame, from the section `section` as read (`section` names a slot without a name).
void LoadGameFromSection(GameState& game, const std::string& section, const IniSection& saved,
                         const std::string& today);

}  // namespace zorvani
