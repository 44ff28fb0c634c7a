/*
 * Maps each PlayCounters field to an INI key through a table of member pointers, so reading and
 * writing walk the same sixteen keys in the same order. Every count is stored as decimal text.
 */
#include "StatisticsFile.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace zorvani {
namespace {

struct Key {
  const char* name;
  int64_t PlayCounters::*field;
};

// Key names do not always match field names ("FreeSpins" fills freeRespins). Renaming a key leaves
// counts already saved under the old name unread.
constexpr std::array<Key, 16> kKeys = {{
    {"PaidSpins", &PlayCounters::paidSpins},
    {"FreeSpins", &PlayCounters::freeRespins},
    {"CoinsBet", &PlayCounters::coinsBet},
    {"CoinsWon", &PlayCounters::coinsWon},
    {"WinningSpins", &PlayCounters::hits},
    {"BiggestWin", &PlayCounters::biggestWin},
    {"LineWins", &PlayCounters::lineWin},
    {"ScreenPays", &PlayCounters::screenWin},
    {"CherryRolls", &PlayCounters::cherryRollsStarted},
    {"CherryRollsWon", &PlayCounters::cherryRollsWin},
    {"BarRolls", &PlayCounters::barRollsStarted},
    {"BarRollsWon", &PlayCounters::barRollsWin},
    {"BellPools", &PlayCounters::bellPoolsWon},
    {"BellPoolWon", &PlayCounters::bellPoolWin},
    {"CreditsBorrowed", &PlayCounters::borrowed},
    {"CreditsPaidBack", &PlayCounters::paidBack},
}};

int64_t ParseCount(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A value with trailing text ("12x"), one too large for int64_t, or a negative one reads as 0.
  return ec == std::errc() && ptr == end && value >= 0 ? value : 0;
}

}  // namespace

PlayCounters ReadStatistics(const IniFile& file) {
  const IniSection section = file.ReadSection(kStatisticsSection);
  PlayCounters counters;
  // A missing key reads as "0".
  for (const Key& key : kKeys) counters.*key.field = ParseCount(section.ReadString(key.name, "0"));
  return counters;
}

bool WriteStatistics(const IniFile& file, const PlayCounters& counters, Messages& messages) {
  std::vector<IniEntry> entries;
  for (const Key& key : kKeys) entries.push_back({key.name, std::to_string(counters.*key.field)});
  // All sixteen keys are written every time, so the section is always complete.
  return file.WriteSection(kStatisticsSection, entries, messages);
}

}  // namespace zorvani
