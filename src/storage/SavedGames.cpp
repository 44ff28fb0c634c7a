#include "SavedGames.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

#include "IniNumbers.h"

namespace zorvani {

namespace {

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// Play leaves a count of cherries or bells at zero or below when a spin takes more than are left;
// the next spin then owes the feature (one Cherry Roll for reaching 0 and one more for every point
// below). The lowest play reaches is 6 - 8 lines x 3 cherries = -18 (bells: 3 - 8 = -5), so -30
// keeps every value play can leave, with room, and limits what a damaged file can owe to 31 rolls.
constexpr int32_t kLowestOwedCount = -30;

// The Bell Pool is fed a few coins per seven and paid into the credits when the bells run out.
// Below a billion it takes tens of millions of spins to reach, and paying it onto any credit
// total play can reasonably hold stays inside 32 bits.
constexpr int32_t kHighestBonusPool = 1'000'000'000;

struct SavedNumber {
  const char* Key;
  int32_t GameState::*Field;
  int32_t Default;  // a fresh game's value
  int32_t Lowest;   // the range a loaded value is brought into
  int32_t Highest;
};

// Written and read in this order. The counts and sums of play never go below zero (play
// saturates them at INT32_MAX, which is kept); cherries and bells never exceed a full row.
constexpr std::array<SavedNumber, 11> kSavedNumbers = {{
    {"Credits", &GameState::Credits, 1000, 0, kInt32Max},
    {"Borrowed", &GameState::Borrowed, 1000, 0, kInt32Max},
    {"Spins", &GameState::Spins, 0, 0, kInt32Max},
    {"TotalBets", &GameState::TotalBets, 0, 0, kInt32Max},
    {"Bonus", &GameState::Bonus, 0, 0, kInt32Max},
    {"Cherries", &GameState::Cherries, 6, kLowestOwedCount, 6},
    {"Bells", &GameState::Bells, 3, kLowestOwedCount, 3},
    {"BonusPool", &GameState::BonusPool, 50, 0, kHighestBonusPool},
    {"BonusPoolWon", &GameState::BonusPoolWon, 0, 0, kInt32Max},
    {"CherryWon", &GameState::CherryWon, 0, 0, kInt32Max},
    {"BarRollsWon", &GameState::BarRollsWon, 0, 0, kInt32Max},
}};

bool SaveGame(const GameState& game, int slot, const std::string& section, const std::string& name,
              const IniFile& file, Messages& messages, const std::string& today) {
  std::vector<IniEntry> entries;
  entries.push_back({"GameName", slot == kCurrentGameSlot ? section : name});
  entries.push_back({"GameDate", today});
  for (const SavedNumber& number : kSavedNumbers) {
    entries.push_back({number.Key, FormatIniInteger(game.*number.Field)});
  }
  return file.WriteSection(section, entries, messages);
}

void LoadGame(GameState& game, const std::string& section, const IniFile& file,
              const std::string& today) {
  const IniSection saved = file.ReadSection(section);
  game.GameName = CutText(saved.ReadString("GameName", section), kMaxGameNameLength);
  game.GameDate = CutText(saved.ReadString("GameDate", today), kMaxGameDateLength);
  for (const SavedNumber& number : kSavedNumbers) {
    const int32_t value = saved.ReadInteger(number.Key, number.Default);
    game.*number.Field = std::clamp(value, number.Lowest, number.Highest);
  }
}

}  // namespace

std::string SavedGameSection(int slot) {
  if (slot >= 0 && slot < kSavedGameSlots) return "GameNo" + std::to_string(slot + 1);
  if (slot == kCurrentGameSlot) return "CurrentGame";
  return {};
}

char DateSeparatorOf(std::string_view dateFormat) {
  for (std::size_t i = 0; i < dateFormat.size(); ++i) {
    const char c = dateFormat[i];
    if (c == '%') {
      // Skip the conversion, with its E or O modifier if any.
      if (i + 1 < dateFormat.size() && (dateFormat[i + 1] == 'E' || dateFormat[i + 1] == 'O')) ++i;
      ++i;
      continue;
    }
    const bool asciiPunctuation = (c >= '!' && c <= '/') || (c >= ':' && c <= '@') ||
                                  (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
    if (asciiPunctuation) return c;
  }
  return '/';
}

char UserDateSeparator() {
  const char* format = ::nl_langinfo(D_FMT);
  return DateSeparatorOf(format != nullptr ? format : "");
}

std::string FormatGameDate(std::chrono::year_month_day date, char separator) {
  const int year = static_cast<int>(date.year()) % 100;
  char text[40];
  std::snprintf(text, sizeof text, "%02u%c%02u%c%02d", static_cast<unsigned>(date.month()),
                separator, static_cast<unsigned>(date.day()), separator, year < 0 ? -year : year);
  return text;
}

std::string TodayGameDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  const std::chrono::year_month_day today{
      std::chrono::year{local.tm_year + 1900},
      std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
      std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  return FormatGameDate(today, UserDateSeparator());
}

bool SaveLoadGame(GameState& game, int slot, bool save, const std::string& name,
                  const IniFile& file, Messages& messages, const std::string& today) {
  const std::string section = SavedGameSection(slot);
  if (section.empty()) return false;
  if (save) return SaveGame(game, slot, section, name, file, messages, today);
  LoadGame(game, section, file, today);
  return true;
}

}  // namespace zorvani
