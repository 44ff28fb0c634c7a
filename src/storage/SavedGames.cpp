/*
 * Saves and loads games as INI sections, one per slot, and formats the date stamped on each save.
 * SaveGame and LoadGame turn a slot into its section name and refuse unknown slots. Both
 * directions walk the kSavedTexts and kSavedNumbers tables, so they handle the same keys, and
 * loading gives every field a value even when the section lacks its key.
 */
#include "SavedGames.h"

#include <langinfo.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "IniNumbers.h"
#include "SavedFields.h"

namespace zorvani {

namespace {

// What a save writes: the game's saved fields under the name given (the game in progress always
// under its section's) and today's date.
std::vector<IniEntry> EntriesToWrite(const GameState& game, int slot, const std::string& section,
                                     const std::string& name, const std::string& today) {
  // Only the saved fields are copied into a fresh state, so the name and date set below never
  // touch the caller's game.
  GameState written;
  CopySavedFields(game, written);
  written.GameName = slot == kCurrentGameSlot ? section : name;
  written.GameDate = today;
  std::vector<IniEntry> entries;
  for (const SavedText& text : kSavedTexts) entries.push_back({text.Key, written.*text.Field});
  for (const SavedNumber& number : kSavedNumbers) {
    entries.push_back({number.Key, FormatIniInteger(written.*number.Field)});
  }
  return entries;
}

}  // namespace

std::string SavedGameSection(int slot) {
  // Slots 0 to kSavedGameSlots-1 become GameNo1, GameNo2 and so on; an unknown slot gives an empty
  // name, which SaveGame and LoadGame take as failure.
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
  // A format with no punctuation outside its conversions, such as the empty one used when
  // nl_langinfo gives null, yields '/'.
  return '/';
}

char UserDateSeparator() {
  const char* format = ::nl_langinfo(D_FMT);
  return DateSeparatorOf(format != nullptr ? format : "");
}

std::string FormatGameDate(std::chrono::year_month_day date, char separator) {
  // Only the year's last two digits are written; % keeps a negative year's sign, so it is dropped
  // before printing.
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

bool SaveGame(const GameState& game, int slot, const std::string& name, const IniFile& file,
              Messages& messages, const std::string& today) {
  const std::string section = SavedGameSection(slot);
  if (section.empty()) return false;
  return file.WriteSection(section, EntriesToWrite(game, slot, section, name, today), messages);
}

bool LoadGame(GameState& game, int slot, const IniFile& file, const std::string& today) {
  const std::string section = SavedGameSection(slot);
  if (section.empty()) return false;
  LoadGameFromSection(game, section, file.ReadSection(section), today);
  return true;
}

void LoadGameFromSection(GameState& game, const std::string& section, const IniSection& saved,
                         const std::string& today) {
  for (const SavedText& text : kSavedTexts) {
    // A missing text field falls back either to the section's name or to today's date, as its
    // table entry says, and is then cut to its length.
    const std::string& missing = text.Missing == MissingText::SlotName ? section : today;
    game.*text.Field = CutText(saved.ReadString(text.Key, missing), text.MaxLength);
  }
  for (const SavedNumber& number : kSavedNumbers) {
    const int32_t value = saved.ReadInteger(number.Key, number.Fresh);
    // A missing or non-integer value takes the field's Fresh value; either way the result is
    // clamped into [Lowest, Highest].
    game.*number.Field = std::clamp(value, number.Lowest, number.Highest);
  }
}

}  // namespace zorvani
