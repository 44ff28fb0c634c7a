// The saved-game file is never made worse by a save: whatever encoding it came in, whatever a
// player wrote into it by hand, and however little of it the reader understands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CallLog.h"
#include "FakeMessages.h"
#include "FileReplacement.h"
#include "PlayedGame.h"
#include "SavedGames.h"
#include "StorageFixture.h"
#include "TextEncoding.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;
using testing::DirectoryNames;
using testing::ReadText;
using testing::WriteText;

// Passed to every save and load, so each GameDate written is the same on every run.
constexpr const char* kToday = "12/13/26";
const std::string kNorthern = "\xD0\x9D\xD0\xBE\xD1\x87\xD1\x8C";  // Ночь

// FilePath is where file_ writes, so the tests read and plant bytes there directly.
class SavedGameFileTest : public testing::StorageFixture {
 protected:
  fs::path FilePath() const { return config_ / "zorvani.ini"; }
  // The copy's name ends in BackupDate(), so every save on one day uses the same copy.
  fs::path BackupPath() const { return config_ / ("zorvani.ini.bak-" + BackupDate()); }

  // Eight saved slots and the game in progress, with a player's notes between them, as UTF-8.
  std::string EightSlots() {
    // Slot kCurrentGameSlot is included, so nine sections are written, each with its own played
    // game and a name built on kNorthern.
    for (int slot = 0; slot <= kCurrentGameSlot; ++slot) {
      GameState game = fakes::PlayedGame(slot * 10);
      EXPECT_TRUE(
          SaveGame(game, slot, kNorthern + " " + std::to_string(slot), file_, messages_, kToday));
    }
    // A comment before the first header and notes after the last key check that bytes outside the
    // keys survive a save.
    std::string text = "; my games, do not lose them\n" + ReadText(FilePath()) +
                       "a note that is no key\n; the last comment\n";
    // Removed so each case starts from only the bytes it writes itself.
    fs::remove(FilePath());
    return text;
  }

  GameState Load(int slot) {
    GameState game;
    LoadGame(game, slot, file_, kToday);
    return game;
  }

  void ExpectSlotsAsSaved(const char* when) {
    SCOPED_TRACE(when);
    // Only the named slots are checked here; the current game's credits change in these tests and
    // are checked separately.
    for (int slot = 0; slot < kSavedGameSlots; ++slot) {
      const GameState game = Load(slot);
      EXPECT_EQ(game.GameName, kNorthern + " " + std::to_string(slot));
      EXPECT_EQ(game.Credits, fakes::PlayedGame(slot * 10).Credits);
      EXPECT_EQ(game.Spins, fakes::PlayedGame(slot * 10).Spins);
    }
  }

  bool SaveCurrentGame(int32_t credits) {
    // The game in progress as the file holds it, but for its credits.
    GameState game = fakes::PlayedGame(kCurrentGameSlot * 10);
    game.Credits = credits;
    return SaveGame(game, kCurrentGameSlot, "CurrentGame", file_, messages_, kToday);
  }

  IniFile file_{"zorvani.ini"};
  fakes::CallLog log_;
  fakes::FakeMessages messages_{log_};
};

TEST_F(SavedGameFileTest, ASaveKeepsTheEncodingTheNotesAndEveryOtherSlot) {
  const std::string text = EightSlots();
  const struct {
    const char* label;
    TextEncoding encoding;
    bool mark;
  } cases[] = {
      {"UTF-8", TextEncoding::Utf8, false},
      {"UTF-8 with its mark", TextEncoding::Utf8, true},
      {"UTF-16 little-endian", TextEncoding::Utf16LittleEndian, true},
      {"UTF-16 big-endian", TextEncoding::Utf16BigEndian, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteText(FilePath(), EncodeText(text, c.encoding, c.mark));
    ExpectSlotsAsSaved("before the save");
    EXPECT_EQ(Load(kCurrentGameSlot).Credits, fakes::PlayedGame(80).Credits);

    ASSERT_TRUE(SaveCurrentGame(4321));

    const DecodedText after = DecodeText(ReadText(FilePath()));
    // The save re-encodes in the encoding and byte-order mark it found. Faithful confirms that
    // decoding lost nothing.
    EXPECT_EQ(after.Encoding, c.encoding);
    EXPECT_EQ(after.ByteOrderMark, c.mark);
    EXPECT_TRUE(after.Faithful);
    ExpectSlotsAsSaved("after the save");
    EXPECT_EQ(Load(kCurrentGameSlot).Credits, 4321);
    // Only the changed value differs.
    std::string expected = text;
    const std::string oldCredits =
        "Credits=" + std::to_string(fakes::PlayedGame(80).Credits) + "\n";
    // Searching from the header replaces the current game's Credits line even if an earlier slot
    // has an identical one.
    const std::size_t current = expected.find("[CurrentGame]");
    expected.replace(expected.find(oldCredits, current), oldCredits.size(), "Credits=4321\n");
    EXPECT_EQ(after.Text, expected);
    // Only the ini file remains: a file the reader fully understands gets no backup copy.
    EXPECT_EQ(DirectoryNames(config_), std::set<std::string>{"zorvani.ini"});
    EXPECT_TRUE(log_.Lines().empty());
  }
}

TEST_F(SavedGameFileTest, AFileTheReaderMayNotUnderstandIsKeptInACopyBeforeItIsRewritten) {
  const std::string text = EightSlots();
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"a NUL byte", text + std::string("\0stray\n", 7)},
      {"a name in Latin-1", text + "[GameNo9]\nGameName=Pe\xF1"
                                   "a\n"},
      {"UTF-16 with half a surrogate pair",
       EncodeText(text, TextEncoding::Utf16LittleEndian, true) + std::string("\x3C\xD8\n\0", 4)},
      // Megabytes of notes: no save by the game ever makes such a file.
      {"a file of 3 MB", text + std::string(3 << 20, '#') + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The copy's name depends only on the day, so it is removed for each case to check that this
    // case writes its own.
    fs::remove(BackupPath());
    WriteText(FilePath(), c.bytes);

    ASSERT_TRUE(SaveCurrentGame(4321));
    // The copy holds the exact bytes found before the first rewrite, not the decoded text.
    EXPECT_EQ(ReadText(BackupPath()), c.bytes);
    const std::string after = ReadText(FilePath());
    EXPECT_GE(after.size() + 8, c.bytes.size());  // never shrunk (a shorter number aside)
    ExpectSlotsAsSaved("after the first save");
    EXPECT_EQ(Load(kCurrentGameSlot).Credits, 4321);

    // The day's copy holds the original; later saves leave it alone.
    ASSERT_TRUE(SaveCurrentGame(1234));
    EXPECT_EQ(ReadText(BackupPath()), c.bytes);
    EXPECT_EQ(Load(kCurrentGameSlot).Credits, 1234);
    EXPECT_EQ(DirectoryNames(config_),
              (std::set<std::string>{"zorvani.ini", BackupPath().filename().string()}));
  }
  EXPECT_TRUE(log_.Lines().empty());
}

// The name is written whole (checked below) and cut only when loaded. Each "\xD0\xAF" is two
// bytes, so 30 characters are 60 bytes. Each repetition of slots is four bytes, so 30 of them are
// 120.
TEST_F(SavedGameFileTest, NamesAreCutAfter30CharactersNotBytes) {
  const std::string night =
      "\xD0\x9D\xD0\xBE\xD1\x87\xD0\xBD\xD0\xB0\xD1\x8F \xD0\xB8\xD0\xB3"
      "\xD1\x80\xD0\xB0 \xD0\xA1\xD0\xB5\xD1\x80\xD0\xB3\xD0\xB5\xD1\x8F";
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "\xD0\xAF";  // Я
  const std::string slots = "\xF0\x9F\x8E\xB0";
  std::string fortySlots;
  for (int i = 0; i < 40; ++i) fortySlots += slots;
  const struct {
    std::string name;
    std::string loaded;
  } cases[] = {
      {night, night},
      {forty, forty.substr(0, 60)},
      {fortySlots, fortySlots.substr(0, 120)},
  };
  for (const auto& c : cases) {
    GameState game = fakes::PlayedGame(0);
    ASSERT_TRUE(SaveGame(game, 2, c.name, file_, messages_, kToday));
    EXPECT_NE(ReadText(FilePath()).find("GameName=" + c.name + "\n"), std::string::npos);
    EXPECT_EQ(Load(2).GameName, c.loaded);
  }
}

}  // namespace
}  // namespace zorvani
