// libFuzzer target for the game's INI files: the saved games and the skin settings.
//
// Each input is written, as it is, as the saved-game file in a private settings directory
// ($XDG_CONFIG_HOME points there) and read the way the game reads it: the thirteen keys of the
// nine slots, of odd section names and of the input's own sections, slots loaded through
// LoadGame, "Testing.ini" built from the input and read through ReadSkinSettings, and
// integers parsed from slices of the input. Whatever the file holds, the reads must agree with each
// other and with what the headers promise, a loaded game must be one the game can play on, and a
// section written and read back must give what was written while every other section reads as
// before. A broken rule aborts, so that libFuzzer keeps the input.
//
// Built and run by scripts/fuzz-storage.sh.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FileReplacement.h"
#include "GameState.h"
#include "IniFile.h"
#include "IniNumbers.h"
#include "Messages.h"
#include "SavedFields.h"
#include "SavedGames.h"
#include "SkinSettings.h"
#include "TextEncoding.h"
#include "Utf8Text.h"

namespace {

using namespace zorvani;
namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Reporting

std::string Printable(std::string_view text) {
  std::string out = "\"";
  for (const char c : text.substr(0, 200)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  if (text.size() > 200) out += "...";
  return out + "\" (" + std::to_string(text.size()) + " bytes)";
}

std::string PrintableValue(const std::optional<std::string>& text) {
  return text ? Printable(*text) : std::string("<absent>");
}

[[noreturn]] void Fail(const char* file, int line, const char* condition, const std::string& what) {
  std::fprintf(stderr, "\n*** storage invariant broken at %s:%d\n    %s\n    %s\n", file, line,
               condition, what.c_str());
  std::fflush(stderr);
  std::abort();
}

#define CHECK(condition, what)                                    \
  do {                                                            \
    if (!(condition)) Fail(__FILE__, __LINE__, #condition, what); \
  } while (false)

// ---------------------------------------------------------------------------------------------
// The private directory the files live in

struct Scratch {
  fs::path Root;
  fs::path Config;  // $XDG_CONFIG_HOME: the saved-game file
  fs::path Skin;    // the program's folder: "Testing.ini"
};

Scratch* scratch = nullptr;

constexpr const char* kSavedGamesFile = "Zorvani.ini";

void RemoveScratch() {
  if (scratch == nullptr) return;
  std::error_code error;
  fs::remove_all(scratch->Root, error);
}

void ClearDirectory(const fs::path& dir) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) fs::remove_all(entry.path(), error);
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  CHECK(out.good(), "cannot write " + path.string());
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> DirectoryNames(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// ---------------------------------------------------------------------------------------------
// Choices that do not come from the file's text are drawn from a hash of the input, so that one
// input always does the same.

class Draw {
 public:
  explicit Draw(std::string_view data) {
    state_ = 0xCBF29CE484222325ULL;
    for (const char c : data) {
      state_ ^= static_cast<unsigned char>(c);
      state_ *= 0x100000001B3ULL;
    }
  }
  uint64_t Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  int32_t Between(int32_t low, int32_t high) {
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    return static_cast<int32_t>(low + static_cast<int64_t>(Next() % span));
  }

 private:
  uint64_t state_;
};

// ---------------------------------------------------------------------------------------------
// What the game promises about its files: the saved fields and the ranges a load brings them into
// are SavedFields.h's; the rest is written down here afresh.

// The thirteen keys of a slot, in the order of the file.
const std::vector<std::string>& SlotKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (const SavedText& text : kSavedTexts) all.emplace_back(text.Key);
    for (const SavedNumber& rule : kSavedNumbers) all.emplace_back(rule.Key);
    return all;
  }();
  return keys;
}

// Keys no slot has, or near misses of the real ones.
const std::vector<std::string> kOddKeys = {
    "",         "credits",   "CREDITS",    " Credits",  "Credits ",  "Credit",
    "Credits=", "Game Name", "GameName\n", "SoundRoot", "AboutName", "GameNo1",
};

// Section names no slot has, or near misses of the real ones.
const std::vector<std::string> kOddSections = {
    "",         "currentgame", "GAMENO1",  "GameNo0",  "GameNo9",   "GameNo10",  "GameNo",
    "Settings", " GameNo2",    "GameNo3 ", "Game No4", "[GameNo5]", "GameNo6\n", "Current Game",
};

// ParseIniInteger as IniNumbers.h describes it.
std::optional<int32_t> ExpectedInteger(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  const auto hex = [](std::string_view digits) -> std::optional<int32_t> {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (error != std::errc() || stop != end || value > std::numeric_limits<uint32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
  };
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return hex(text.substr(2));
  }
  if (!text.empty() && text[0] == '$') return hex(text.substr(1));
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  uint64_t magnitude = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude, 10);
  if (error != std::errc() || stop != end) return std::nullopt;
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (magnitude > limit) return std::nullopt;
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                       : static_cast<int64_t>(magnitude));
}

// What CutText promises: a prefix of at most `maxLength` characters that never ends inside a
// character (cutting there would turn its bytes into stray ones and so add characters), and the
// whole text when it fits.
void CheckCut(std::string_view original, std::string_view cut, std::size_t maxLength) {
  const auto context = [&] {
    return "CutText of " + Printable(original) + " to " + std::to_string(maxLength) + " gave " +
           Printable(cut);
  };
  const std::size_t characters = CountCharacters(original);
  CHECK(original.substr(0, cut.size()) == cut, context());
  CHECK(CountCharacters(cut) == std::min(characters, maxLength), context());
  CHECK(CountCharacters(cut) + CountCharacters(original.substr(cut.size())) == characters,
        context());
  // Valid text is cut between characters as a UTF-8 reader sees them.
  if (zorvani::IsValidUtf8(original)) CHECK(zorvani::IsValidUtf8(cut), context());
}

std::string SwapAsciiCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// What a value written to the file reads back as: it stops at a NUL, line breaks become blanks,
// blanks around it are not part of a value, and bytes that are not UTF-8 become U+FFFD (so that
// a file in UTF-16 can hold it too).
std::string AsReadBack(std::string_view written) {
  std::string value(written.substr(0, written.find('\0')));
  for (char& c : value) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!value.empty() && blank(value.back())) value.pop_back();
  std::size_t start = 0;
  while (start < value.size() && blank(value[start])) ++start;
  return ValidUtf8(value.substr(start));
}

// Section names that appear in the text, as a reader of the file would take them.
std::vector<std::string> SectionsInText(std::string_view text, std::size_t limit) {
  std::vector<std::string> found;
  std::size_t pos = 0;
  while (pos < text.size() && found.size() < limit) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() != '[') continue;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) continue;
    std::string name(line.substr(1, close - 1));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.erase(0, 1);
    if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
  }
  return found;
}

// ---------------------------------------------------------------------------------------------
// Reading sections
//
// Every read parses the whole file again, so one input cannot afford every check on every
// section: each input checks every section for existence, and the rest on sections drawn from
// those that exist (and one that does not). Across runs every rule meets every section.

class RecordingMessages : public Messages {
 public:
  void ShowInformation(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

constexpr std::string_view kFallbackA = "\x01no such key\x01";
constexpr std::string_view kFallbackB = "\x02no such key either\x02";

// The value of a key, or nothing when it is absent. A result equal to the fallback is read again
// with another fallback, in case the file holds that very text.
std::optional<std::string> ReadValue(const IniFile& file, const std::string& section,
                                     const std::string& key) {
  std::string value = file.ReadString(section, key, kFallbackA);
  if (value == kFallbackA) {
    const std::string again = file.ReadString(section, key, kFallbackB);
    if (again == kFallbackB) return std::nullopt;
    CHECK(again == kFallbackA, "[" + Printable(section) + "] " + Printable(key) + " read as " +
                                   Printable(value) + " then " + Printable(again));
  }
  CHECK(CountCharacters(value) <= kMaxIniValueLength,
        "[" + Printable(section) + "] " + Printable(key) + " read as " + Printable(value));
  return value;
}

struct SectionView {
  std::string Name;
  bool Exists = false;
  std::vector<std::optional<std::string>> Values;  // of SlotKeys(), in order
};

SectionView ViewSection(const IniFile& file, const std::string& section, bool exists, Draw& draw) {
  SectionView view{section, exists, std::vector<std::optional<std::string>>(SlotKeys().size())};
  if (exists) {
    for (std::size_t i = 0; i < SlotKeys().size(); ++i) {
      view.Values[i] = ReadValue(file, section, SlotKeys()[i]);
    }
  } else {
    // A missing section has no keys: one of them, drawn, shows it.
    const std::string& key = SlotKeys()[draw.Below(SlotKeys().size())];
    CHECK(!ReadValue(file, section, key),
          "[" + Printable(section) + "] is missing but has " + Printable(key));
  }
  return view;
}

// Every rule that ties the reads of one key together, given its value as read.
void CheckKey(const IniFile& file, const std::string& section, const std::string& key,
              const std::optional<std::string>& value, Draw& draw) {
  const auto context = [&] {
    return "[" + Printable(section) + "] " + Printable(key) + " = " + PrintableValue(value);
  };
  // Names are matched without regard to case.
  const std::string other = file.ReadString(SwapAsciiCase(section), SwapAsciiCase(key), kFallbackB);
  CHECK(other == value.value_or(std::string(kFallbackB)),
        context() + "; in the other case " + Printable(other));

  // An integer is the text read as one, or the fallback.
  const int32_t fallback = draw.OneIn(2) ? 12345 : std::numeric_limits<int32_t>::min();
  const int32_t number = file.ReadInteger(section, key, fallback);
  const std::optional<int32_t> expected = value ? ExpectedInteger(*value) : std::nullopt;
  CHECK(number == expected.value_or(fallback), context() + " read as " + std::to_string(number));
}

// ---------------------------------------------------------------------------------------------
// Loading and saving games

// A game whose unsaved fields all differ from a fresh one's, so that a load touching them shows.
GameState MarkedGame() {
  GameState game;
  game.Credits = -7;
  game.Borrowed = -7;
  game.Cherries = 99;
  game.Bells = 99;
  game.GameName = "\x7F marker";
  game.GameDate = "\x7F marker";
  game.Bet = 17;
  game.LastBet = 23;
  game.CoinsPerLine = 5;
  game.LinesPlayed = 3;
  game.ReelStop = {2, 3, 5, 7, 11, 13, 17, 19, 23};
  game.CherryRolls = 4;
  game.BarRolls = 6;
  game.FreeRollMode = true;
  game.Spinning = false;
  game.StopRequested = true;
  return game;
}

bool SameUnsavedFields(const GameState& a, const GameState& b) {
  return a.Bet == b.Bet && a.LastBet == b.LastBet && a.CoinsPerLine == b.CoinsPerLine &&
         a.LinesPlayed == b.LinesPlayed && a.ReelStop == b.ReelStop &&
         a.CherryRolls == b.CherryRolls && a.BarRolls == b.BarRolls &&
         a.FreeRollMode == b.FreeRollMode && a.Spinning == b.Spinning &&
         a.StopRequested == b.StopRequested;
}

bool SameGame(const GameState& a, const GameState& b) {
  if (!SameUnsavedFields(a, b) || a.GameName != b.GameName || a.GameDate != b.GameDate) {
    return false;
  }
  return std::all_of(kSavedNumbers.begin(), kSavedNumbers.end(),
                     [&](const SavedNumber& rule) { return a.*rule.Field == b.*rule.Field; });
}

std::string Describe(const GameState& game) {
  std::string text =
      "GameName=" + Printable(game.GameName) + " GameDate=" + Printable(game.GameDate);
  for (const SavedNumber& rule : kSavedNumbers) {
    text += std::string(" ") + rule.Key + "=" + std::to_string(game.*rule.Field);
  }
  return text;
}

// Loads a slot and checks the game against the rules and against the section's own reads.
GameState LoadAndCheck(const IniFile& file, int slot, const SectionView& view,
                       const std::string& today) {
  const std::string section = SavedGameSection(slot);
  CHECK(view.Name == section, "view of " + view.Name + " for " + section);
  GameState game = MarkedGame();
  const GameState before = game;
  CHECK(LoadGame(game, slot, file, today), "a load of slot " + std::to_string(slot) + " failed");
  const auto context = [&] { return "[" + section + "] loaded as " + Describe(game); };
  CHECK(SameUnsavedFields(game, before), "a load changed unsaved fields; " + context());

  // Inside the ranges the game can play on.
  CHECK(CountCharacters(game.GameName) <= static_cast<std::size_t>(kMaxGameNameLength), context());
  CHECK(CountCharacters(game.GameDate) <= static_cast<std::size_t>(kMaxGameDateLength), context());
  for (const SavedNumber& rule : kSavedNumbers) {
    const int32_t value = game.*rule.Field;
    CHECK(value >= rule.Lowest && value <= rule.Highest, std::string(rule.Key) + "; " + context());
  }

  // And what the file says, brought into those ranges.
  const std::string name = view.Values[0].value_or(section);
  const std::string date = view.Values[1].value_or(today);
  CHECK(game.GameName == CutText(name, kMaxGameNameLength), context());
  CHECK(game.GameDate == CutText(date, kMaxGameDateLength), context());
  CheckCut(name, game.GameName, kMaxGameNameLength);
  CheckCut(date, game.GameDate, kMaxGameDateLength);
  for (std::size_t i = 0; i < kSavedNumbers.size(); ++i) {
    const SavedNumber& rule = kSavedNumbers[i];
    const std::optional<std::string>& text = view.Values[i + 2];
    const int32_t read = (text ? ExpectedInteger(*text) : std::nullopt).value_or(rule.Fresh);
    CHECK(game.*rule.Field == std::clamp(read, rule.Lowest, rule.Highest),
          std::string(rule.Key) + " from " + PrintableValue(text) + "; " + context());
  }
  return game;
}

void CheckSlotsOutOfRange(const IniFile& file, Draw& draw) {
  const std::array<int, 4> kSlots = {-1, kCurrentGameSlot + 1, 100,
                                     std::numeric_limits<int>::min()};
  const int slot = kSlots[draw.Below(kSlots.size())];
  const bool save = draw.OneIn(2);
  CHECK(SavedGameSection(slot).empty(), "slot " + std::to_string(slot) + " has a section");
  RecordingMessages messages;
  GameState game = MarkedGame();
  const GameState before = game;
  CHECK(save ? !SaveGame(game, slot, "name", file, messages, "01/02/03")
             : !LoadGame(game, slot, file, "01/02/03"),
        "slot " + std::to_string(slot) + " was accepted");
  CHECK(SameGame(game, before), "slot " + std::to_string(slot) + " changed the game");
  CHECK(messages.shown.empty(), "slot " + std::to_string(slot) + " told the player");
}

// A slice of the input: text a player could never type, but the file must still take it.
std::string SliceOf(std::string_view data, Draw& draw, std::size_t maxLength) {
  if (data.empty()) return {};
  const std::size_t start = draw.Below(data.size());
  return std::string(data.substr(start, draw.Below(maxLength + 1)));
}

// What the file held before a save: whether each section exists, and the keys of some.
struct FileView {
  std::vector<std::string> Sections;
  std::vector<bool> Exists;
  std::vector<SectionView> Views;  // a few of the sections, read in full
};

// Saves a game drawn from the input over one slot of the file the input made, then checks that
// the slot reads back as saved, that the other sections read as before, that no temporary file
// is left behind and that saving the same game again writes the same file.
void SaveAndCheck(const IniFile& file, std::string_view data, Draw& draw, const FileView& before) {
  const int slot = static_cast<int>(draw.Below(kCurrentGameSlot + 1));
  const std::string section = SavedGameSection(slot);

  GameState game = MarkedGame();
  for (const SavedNumber& rule : kSavedNumbers) {
    // Mostly values a game can hold; now and then any 32-bit value.
    game.*rule.Field =
        draw.OneIn(4) ? static_cast<int32_t>(draw.Next()) : draw.Between(rule.Lowest, rule.Highest);
  }
  const std::string name =
      draw.OneIn(3) ? std::string("Game ") + std::to_string(slot) : SliceOf(data, draw, 40);
  const std::string today = draw.OneIn(3) ? std::string("12/31/99") : SliceOf(data, draw, 12);
  const GameState saved = game;

  RecordingMessages messages;
  const bool ok = SaveGame(game, slot, name, file, messages, today);
  const auto context = [&] {
    return "save to [" + section + "] of " + Describe(saved) + " name " + Printable(name) +
           " date " + Printable(today);
  };
  CHECK(ok, context() + " failed");
  CHECK(messages.shown.empty(),
        context() + " told the player " + Printable(messages.shown.front()));
  CHECK(SameGame(game, saved), context() + " changed the game in memory");
  const std::string first = ReadBytes(file.Path());

  // No other file is left behind but, for a file the reader may not understand that the save
  // changed, the day's copy of the original.
  const DecodedText original = DecodeText(data);
  const std::string backup = std::string(kSavedGamesFile) + ".bak-" + BackupDate();
  const bool copyExpected = !original.Faithful && first != data;
  std::vector<std::string> expectedNames = {kSavedGamesFile};
  if (copyExpected) expectedNames.push_back(backup);
  std::sort(expectedNames.begin(), expectedNames.end());
  CHECK(DirectoryNames(scratch->Config) == expectedNames,
        context() + (copyExpected ? " kept no copy or" : "") + " left other files behind");
  if (copyExpected) {
    CHECK(ReadBytes(scratch->Config / backup) == data,
          context() + ": the copy is not the original");
  }

  // Nothing the player wrote is lost: every line that is no key (a comment, a note, a header,
  // a blank line) is still there, in its order. Lines are compared as the reader decoded them.
  {
    const std::string after = DecodeText(first).Text;
    std::size_t from = 0;
    std::size_t pos = 0;
    const std::string& old = original.Text;
    while (pos <= old.size()) {
      // Lines end where the reader ends them: at "\r\n", "\n" or a "\r" alone.
      std::size_t end = old.find_first_of("\r\n", pos);
      if (end == std::string::npos) end = old.size();
      const std::string_view line(old.data() + pos, end - pos);
      pos = end + 1;
      if (line.find('=') != std::string_view::npos || line.empty()) continue;
      const std::size_t at = after.find(line, from);
      CHECK(at != std::string::npos, context() + " lost the line " + Printable(line) + " of " +
                                         Printable(old) + ", giving " + Printable(after));
      from = at + line.size();
    }
  }

  // The slot reads back as saved.
  CHECK(file.SectionExists(section), context() + ": the section is missing afterwards");
  const SectionView view = ViewSection(file, section, true, draw);
  const std::string writtenName = slot == kCurrentGameSlot ? section : name;
  CHECK(view.Values[0] == AsReadBack(writtenName),
        context() + ": GameName reads back as " + PrintableValue(view.Values[0]));
  CHECK(view.Values[1] == AsReadBack(today),
        context() + ": GameDate reads back as " + PrintableValue(view.Values[1]));
  for (std::size_t i = 0; i < kSavedNumbers.size(); ++i) {
    CHECK(view.Values[i + 2] == FormatIniInteger(saved.*kSavedNumbers[i].Field),
          context() + ": " + kSavedNumbers[i].Key + " reads back as " +
              PrintableValue(view.Values[i + 2]));
  }
  const GameState loaded = LoadAndCheck(file, slot, view, "00/00/00");
  for (const SavedNumber& rule : kSavedNumbers) {
    CHECK(loaded.*rule.Field == std::clamp(saved.*rule.Field, rule.Lowest, rule.Highest),
          context() + ": loaded as " + Describe(loaded));
  }

  // The other sections as before.
  for (std::size_t i = 0; i < before.Sections.size(); ++i) {
    const std::string& other = before.Sections[i];
    // The keys above the first section header form the section with no name, which has no
    // header of its own to keep it: when it holds no keys it is gone once written.
    if (EqualNoCase(other, section) || other.empty()) continue;
    CHECK(file.SectionExists(other) == before.Exists[i],
          context() + " made [" + Printable(other) + "] " +
              (before.Exists[i] ? "disappear" : "appear"));
  }
  for (const SectionView& old : before.Views) {
    if (EqualNoCase(old.Name, section)) continue;
    const SectionView now = ViewSection(file, old.Name, old.Exists, draw);
    for (std::size_t i = 0; i < now.Values.size(); ++i) {
      CHECK(now.Values[i] == old.Values[i],
            context() + " changed [" + Printable(old.Name) + "] " + SlotKeys()[i] + " from " +
                PrintableValue(old.Values[i]) + " to " + PrintableValue(now.Values[i]));
    }
  }

  // Saving the same game again leaves the same file: it must never change, or grow, with every
  // save.
  GameState again = saved;
  CHECK(SaveGame(again, slot, name, file, messages, today), context() + " failed twice");
  const std::string second = ReadBytes(file.Path());
  CHECK(first == second, context() + " wrote " + Printable(first) + " then " + Printable(second));
  CHECK(SaveGame(again, slot, name, file, messages, today), context() + " failed three times");
  const std::string third = ReadBytes(file.Path());
  CHECK(second == third,
        context() + " again wrote " + Printable(second) + " then " + Printable(third));
}

// ---------------------------------------------------------------------------------------------
// The skin settings

void CheckSkinSettings(std::string_view data, Draw& draw) {
  ClearDirectory(scratch->Skin);
  // Keys before the input's first section are the Settings section's.
  const std::string contents = "[Settings]\n" + std::string(data);
  static const std::array<const char*, 5> kNames = {"Testing.ini", "testing.ini", "TESTING.INI",
                                                    "tEsTiNg.InI", "Testing.ini.old"};
  const std::size_t choice = draw.Below(kNames.size());
  WriteBytes(scratch->Skin / kNames[choice], contents);
  const bool found = choice + 1 < kNames.size();

  const SkinSettings preset{"Sounds/Default/", "Zorvani Slots"};
  SkinSettings skin = preset;
  const std::string programDir = scratch->Skin.string() + "/";
  const bool read = ReadSkinSettings(programDir, skin);
  CHECK(read == found, std::string("ReadSkinSettings with ") + kNames[choice] + " gave " +
                           (read ? "true" : "false"));
  if (!found) {
    CHECK(skin.SkinPrefix == preset.SkinPrefix && skin.GameTitle == preset.GameTitle,
          "ReadSkinSettings without a file changed the settings");
    return;
  }

  const IniFile file((scratch->Skin / kNames[choice]).string());
  CHECK(file.Path() == (scratch->Skin / kNames[choice]).string(), "the skin file moved");
  CHECK(file.SectionExists("Settings"), "no Settings section in " + Printable(contents));
  const std::optional<std::string> root = ReadValue(file, "Settings", "SoundRoot");
  const std::optional<std::string> title = ReadValue(file, "Settings", "AboutName");
  const auto context = [&] {
    return "SoundRoot " + PrintableValue(root) + " AboutName " + PrintableValue(title) + " gave " +
           Printable(skin.SkinPrefix) + " and " + Printable(skin.GameTitle);
  };
  const std::string expectedRoot = root.value_or(preset.SkinPrefix);
  CHECK(skin.SkinPrefix == (IsUsableSoundPrefix(expectedRoot) ? expectedRoot : preset.SkinPrefix),
        context());
  CHECK(skin.Problem.empty() == IsUsableSoundPrefix(expectedRoot), context());
  CHECK(CountCharacters(skin.SkinPrefix) <= kMaxIniValueLength, context());
  CHECK(CountCharacters(skin.GameTitle) <= kMaxGameTitleLength, context());
  const std::string fullTitle = title.value_or(preset.GameTitle);
  CHECK(skin.GameTitle == CutText(fullTitle, kMaxGameTitleLength), context());
  CheckCut(fullTitle, skin.GameTitle, kMaxGameTitleLength);
}

// ---------------------------------------------------------------------------------------------
// Integers and cut text over slices of the input

void CheckInteger(std::string_view text) {
  const std::optional<int32_t> expected = ExpectedInteger(text);
  const int32_t a = ParseIniInteger(text, 424242);
  const int32_t b = ParseIniInteger(text, -1);
  const auto context = [&] {
    return "ParseIniInteger(" + Printable(text) + ") gave " + std::to_string(a) + " / " +
           std::to_string(b);
  };
  CHECK(a == expected.value_or(424242), context());
  CHECK(b == expected.value_or(-1), context());
  if (expected) CHECK(ParseIniInteger(FormatIniInteger(*expected), 0) == *expected, context());
}

void CheckSlices(std::string_view data) {
  // Every line, every side of an '=', and short windows from the first bytes.
  std::size_t pos = 0;
  while (pos <= data.size()) {
    std::size_t end = data.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = data.size();
    const std::string_view line = data.substr(pos, end - pos);
    CheckInteger(line);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      CheckInteger(line.substr(0, equals));
      CheckInteger(line.substr(equals + 1));
    }
    pos = end + 1;
  }
  const std::size_t starts = std::min<std::size_t>(data.size(), 64);
  for (std::size_t start = 0; start < starts; ++start) {
    for (std::size_t length = 0; length <= 14 && start + length <= data.size(); ++length) {
      CheckInteger(data.substr(start, length));
    }
    for (const std::size_t maxLength : {0, 1, 2, 3, 4, 10, 30}) {
      const std::string_view text = data.substr(start, 40);
      CheckCut(text, CutText(text, maxLength), maxLength);
    }
  }
  // Every 32-bit value the input holds is written and read back unchanged.
  for (std::size_t start = 0; start + 4 <= data.size() && start < 64; ++start) {
    int32_t value = 0;
    std::memcpy(&value, data.data() + start, sizeof value);
    const std::string text = FormatIniInteger(value);
    CHECK(ParseIniInteger(text, value == 0 ? 1 : 0) == value, "round trip of " + text);
  }
}

// Up to `count` of `candidates`, drawn.
std::vector<std::size_t> DrawSome(std::vector<std::size_t> candidates, std::size_t count,
                                  Draw& draw) {
  for (std::size_t i = 0; i < candidates.size() && i < count; ++i) {
    std::swap(candidates[i], candidates[i + draw.Below(candidates.size() - i)]);
  }
  candidates.resize(std::min(count, candidates.size()));
  return candidates;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::string pattern = (fs::temp_directory_path() / "zorvani-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  scratch = new Scratch{pattern, fs::path(pattern) / "config", fs::path(pattern) / "skin"};
  fs::create_directory(scratch->Config);
  fs::create_directory(scratch->Skin);
  ::setenv("XDG_CONFIG_HOME", scratch->Config.c_str(), 1);
  std::atexit(RemoveScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string_view data(reinterpret_cast<const char*>(bytes), size);
  Draw draw(data);

  CheckSlices(data);

  ClearDirectory(scratch->Config);
  WriteBytes(scratch->Config / kSavedGamesFile, data);
  const IniFile file(kSavedGamesFile);
  CHECK(file.Path() == (scratch->Config / kSavedGamesFile).string(), "wrong path " + file.Path());

  // The nine slots, an odd name and the input's own sections: which of them exist.
  FileView before;
  for (int slot = 0; slot <= kCurrentGameSlot; ++slot) {
    before.Sections.push_back(SavedGameSection(slot));
  }
  before.Sections.push_back(kOddSections[draw.Below(kOddSections.size())]);
  for (const std::string& name : SectionsInText(data, 4)) {
    if (std::find(before.Sections.begin(), before.Sections.end(), name) == before.Sections.end()) {
      before.Sections.push_back(name);
    }
  }
  std::vector<std::size_t> present;
  std::vector<std::size_t> missing;
  for (std::size_t i = 0; i < before.Sections.size(); ++i) {
    before.Exists.push_back(file.SectionExists(before.Sections[i]));
    (before.Exists.back() ? present : missing).push_back(i);
  }
  {
    const std::size_t i = draw.Below(before.Sections.size());
    CHECK(file.SectionExists(SwapAsciiCase(before.Sections[i])) == before.Exists[i],
          "SectionExists differs by case for " + Printable(before.Sections[i]));
  }

  // Some of them read in full: the current game always, a few that exist, one that does not.
  std::vector<std::size_t> chosen = DrawSome(present, 3, draw);
  for (const std::size_t i : DrawSome(missing, 1, draw)) chosen.push_back(i);
  const std::size_t current = static_cast<std::size_t>(kCurrentGameSlot);
  if (std::find(chosen.begin(), chosen.end(), current) == chosen.end()) chosen.push_back(current);
  std::vector<std::optional<std::size_t>> viewOf(before.Sections.size());
  for (const std::size_t i : chosen) {
    viewOf[i] = before.Views.size();
    before.Views.push_back(ViewSection(file, before.Sections[i], before.Exists[i], draw));
  }

  // One of those that exist read every other way: in the other case, as integers, odd keys.
  if (!present.empty()) {
    const SectionView& view = before.Views[draw.Below(std::min<std::size_t>(present.size(), 3))];
    for (std::size_t k = 0; k < SlotKeys().size(); ++k) {
      CheckKey(file, view.Name, SlotKeys()[k], view.Values[k], draw);
    }
    const std::string& odd = kOddKeys[draw.Below(kOddKeys.size())];
    CheckKey(file, view.Name, odd, ReadValue(file, view.Name, odd), draw);
  }

  // The slots read in full load as games the game can play on.
  const std::string today = draw.OneIn(2) ? "07/14/26" : SliceOf(data, draw, 14);
  for (int slot = 0; slot <= kCurrentGameSlot; ++slot) {
    const auto& index = viewOf[static_cast<std::size_t>(slot)];
    if (index) LoadAndCheck(file, slot, before.Views[*index], today);
  }
  CheckSlotsOutOfRange(file, draw);
  CHECK(ReadBytes(file.Path()) == data, "reading changed the file");

  CheckSkinSettings(data, draw);
  SaveAndCheck(file, data, draw, before);
  return 0;
}
