#pragma once
// The fields of a game that are saved with it, in one table: the saved-game file writes and reads
// them, New Game resets them and the game slot dialog copies them through it. Stored files rely
// on the keys and on their order: the two texts, then the eleven numbers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "GameState.h"

namespace zorvani {

// Play leaves a count of cherries or bells at zero or below when a spin takes more than are left;
// the next spin then owes the feature (one Cherry Roll for reaching 0 and one more for every point
// below). The lowest play reaches is 6 - 8 lines x 3 cherries = -18 (bells: 3 - 8 = -5), so -30
// keeps every value play can leave, with room, and limits what a damaged file can owe to 31 rolls:
// a spin plays all it owes before it ends, and billions would never end.
inline constexpr int32_t kLowestOwedCount = -30;

// What a text field reads as when the saved game lacks its key.
enum class MissingText { SlotName, Today };

struct SavedText {
  const char* Key;
  std::string GameState::*Field;
  std::size_t MaxLength;  // in characters; a loaded text is cut to it
  MissingText Missing;
};

struct SavedNumber {
  const char* Key;
  int32_t GameState::*Field;
  int32_t Fresh;   // a new game's value, and what a missing key reads as
  int32_t Lowest;  // the range a loaded value is brought into
  int32_t Highest;
};

inline constexpr std::array<SavedText, 2> kSavedTexts = {{
    {"GameName", &GameState::GameName, kMaxGameNameLength, MissingText::SlotName},
    {"GameDate", &GameState::GameDate, kMaxGameDateLength, MissingText::Today},
}};

// Play saturates its counts and sums at INT32_MAX, which a load keeps.
inline constexpr int32_t kHighestCount = std::numeric_limits<int32_t>::max();

// A value edited by hand is read as it stands wherever play can go on from it: counts and sums
// below zero read as zero, and cherries and bells owe at most kLowestOwedCount. Higher counts
// (a countdown of 10 cherries, a Bell Pool of two billion) stay: the pool and every sum add up
// saturating, so nothing overflows.
inline constexpr std::array<SavedNumber, 11> kSavedNumbers = {{
    {"Credits", &GameState::Credits, kStartingCredits, 0, kHighestCount},
    {"Borrowed", &GameState::Borrowed, kStartingCredits, 0, kHighestCount},
    {"Spins", &GameState::Spins, 0, 0, kHighestCount},
    {"TotalBets", &GameState::TotalBets, 0, 0, kHighestCount},
    {"Bonus", &GameState::Bonus, 0, 0, kHighestCount},
    {"Cherries", &GameState::Cherries, kCherryCountdownStart, kLowestOwedCount, kHighestCount},
    {"Bells", &GameState::Bells, kBellCountdownStart, kLowestOwedCount, kHighestCount},
    {"BonusPool", &GameState::BonusPool, kBellPoolStart, 0, kHighestCount},
    {"BonusPoolWon", &GameState::BonusPoolWon, 0, 0, kHighestCount},
    {"CherryWon", &GameState::CherryWon, 0, 0, kHighestCount},
    {"BarRollsWon", &GameState::BarRollsWon, 0, 0, kHighestCount},
}};

constexpr bool FreshValuesLoadAsThemselves() {
  for (const SavedNumber& number : kSavedNumbers) {
    if (number.Fresh < number.Lowest || number.Fresh > number.Highest) return false;
  }
  return true;
}
static_assert(FreshValuesLoadAsThemselves());

// Copies the saved fields, and nothing else of the record.
void CopySavedFields(const GameState& from, GameState& to);

}  // namespace zorvani
