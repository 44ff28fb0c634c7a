// libFuzzer target for the saved-game file's text, in memory: no file system, no fsync, so that
// it runs thousands of times a second.
//
// Each input is taken as the bytes of the saved-game file. A slot drawn from the input is loaded
// from it as the game loads one, and must give a game the game can play on (every saved number
// in its range, every text within its length). It is then saved into the text the way a save
// changes it (only its keys set, in the encoding found) and read back: the section must read as
// written, and a second save must change nothing.
//
// Built and run by scripts/fuzz-text.sh.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "GameState.h"
#include "IniFile.h"
#include "IniNumbers.h"
#include "IniText.h"
#include "SavedFields.h"
#include "SavedGames.h"
#include "TextEncoding.h"
#include "Utf8Text.h"

#define FUZZ_INVARIANT_NAME "saved-game text"
#include "InvariantCheck.h"

namespace {

using namespace zorvani;

constexpr const char* kToday = "07/14/26";

void CheckPlayable(const GameState& game, const std::string& section) {
  for (const SavedNumber& rule : kSavedNumbers) {
    const int32_t value = game.*rule.Field;
    CHECK(value >= rule.Lowest && value <= rule.Highest,
          section + " " + rule.Key + " = " + std::to_string(value));
  }
  for (const SavedText& text : kSavedTexts) {
    const std::string& value = game.*text.Field;
    CHECK(CountCharacters(value) <= text.MaxLength, section + " " + text.Key);
  }
}

// The keys a save writes for `game`.
std::vector<IniEntry> SavedEntries(const GameState& game) {
  std::vector<IniEntry> entries;
  for (const SavedText& text : kSavedTexts) entries.push_back({text.Key, game.*text.Field});
  for (const SavedNumber& rule : kSavedNumbers) {
    entries.push_back({rule.Key, FormatIniInteger(game.*rule.Field)});
  }
  return entries;
}

}  // namespace

// A hash of the input: which slot it works on and which of the costlier checks it makes, so that
// one input always does the same while across runs every slot meets every check.
uint64_t HashOf(std::string_view data) {
  uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char c : data) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  return hash;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string_view data(reinterpret_cast<const char*>(bytes), size);
  const uint64_t hash = HashOf(data);
  const DecodedText decoded = DecodeText(data);
  // Every read parses the whole text, so each input works on one slot.
  const std::string section = SavedGameSection(static_cast<int>(hash % (kCurrentGameSlot + 1)));
  GameState game;
  LoadGameFromSection(game, section, IniSection::FromText(decoded.Text, section), kToday);
  CheckPlayable(game, section);

  // Saved back into the text as a save changes it, and read again: as written.
  const std::vector<IniEntry> entries = SavedEntries(game);
  const std::string text = SetIniTextSection(decoded.Text, section, entries);
  // Now and then through the encoding the file was found in, as the next start reads it.
  const bool encoded = ((hash >> 8) & 7) == 0;
  GameState again;
  LoadGameFromSection(
      again, section,
      encoded ? IniSection::FromBytes(EncodeText(text, decoded.Encoding, decoded.ByteOrderMark),
                                      section)
              : IniSection::FromText(text, section),
      kToday);
  for (const SavedNumber& rule : kSavedNumbers) {
    CHECK(again.*rule.Field == game.*rule.Field,
          section + " " + rule.Key + " saved " + std::to_string(game.*rule.Field) +
              " reads back as " + std::to_string(again.*rule.Field));
  }
  for (const SavedText& field : kSavedTexts) {
    CHECK(again.*field.Field == CutText(IniValueAsWritten(game.*field.Field), field.MaxLength),
          section + " " + field.Key + " does not read back as written");
  }
  // Saving the same game again leaves the same text: a file never grows with every save.
  if (((hash >> 12) & 3) == 0) {
    CHECK(SetIniTextSection(text, section, entries) == text, section + " changed on a second save");
  }
  return 0;
}
