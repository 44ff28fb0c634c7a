/*
 * Tests saving and loading games in slot sections of an INI file: the slot to section mapping, key
 * order, the keeping of other sections and hand edits, defaults for missing data, and the cutting
 * and clamping of loaded values. It also covers failure reporting and refused slots. The date
 * helpers are covered too: FormatGameDate's month-day-year form, DateSeparatorOf picking the
 * locale's separator, and TodayGameDate.
 */
#include "SavedGames.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "CallLog.h"
#include "FakeMessages.h"
#include "PlayedGame.h"
#include "SavedFields.h"
#include "StorageFixture.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;

// Passed to every SaveGame and LoadGame, so GameDate is predictable.
constexpr const char* kToday = "03/07/24";

using fakes::PlayedGame;

// Walks kSavedNumbers, whose entries pair a key with a pointer to an int32_t member of GameState.
// Each listed field is compared, and a failure names its key.
void ExpectSameSavedNumbers(const GameState& actual, const GameState& expected) {
  for (const SavedNumber& number : kSavedNumbers) {
    EXPECT_EQ(actual.*number.Field, expected.*number.Field) << number.Key;
  }
}

class SavedGamesTest : public testing::StorageFixture {
 protected:
  bool Save(const GameState& game, int slot, const std::string& name) {
    return SaveGame(game, slot, name, file_, messages_, kToday);
  }
  GameState Load(int slot) {
    GameState game;
    game.Credits = -1;  // so that a field the load leaves alone shows
    // Every slot this fixture loads is expected to load successfully.
    EXPECT_TRUE(LoadGame(game, slot, file_, kToday));
    return game;
  }
  fs::path FilePath() const { return config_ / "zorvani.ini"; }

  IniFile file_{"zorvani.ini"};
  fakes::CallLog log_;
  fakes::FakeMessages messages_{log_};
};

// Slots are zero-based but section names one-based: slot 0 is GameNo1, slot 8 CurrentGame. Slots
// outside 0 to 8 map to the empty string.
TEST_F(SavedGamesTest, SlotsAreTheEightNamedGamesAndTheCurrentGame) {
  const std::vector<std::string> expected = {"GameNo1", "GameNo2", "GameNo3",
                                             "GameNo4", "GameNo5", "GameNo6",
                                             "GameNo7", "GameNo8", "CurrentGame"};
  for (int slot = 0; slot <= kCurrentGameSlot; ++slot) {
    EXPECT_EQ(SavedGameSection(slot), expected[slot]);
  }
  EXPECT_EQ(SavedGameSection(-1), "");
  EXPECT_EQ(SavedGameSection(9), "");
}

TEST_F(SavedGamesTest, EverySlotKeepsItsOwnGameThroughSaveAndLoad) {
  for (int slot = 0; slot <= kCurrentGameSlot; ++slot) {
    ASSERT_TRUE(Save(PlayedGame(slot * 10), slot, "Game " + std::to_string(slot)));
  }
  for (int slot = 0; slot <= kCurrentGameSlot; ++slot) {
    SCOPED_TRACE(slot);
    const GameState loaded = Load(slot);
    ExpectSameSavedNumbers(loaded, PlayedGame(slot * 10));
    // The game in progress is always saved under its section's name.
    EXPECT_EQ(loaded.GameName,
              slot == kCurrentGameSlot ? "CurrentGame" : "Game " + std::to_string(slot));
    // GameDate is the date given to the save, not one read from the clock.
    EXPECT_EQ(loaded.GameDate, kToday);
  }
  EXPECT_TRUE(log_.Lines().empty());
}

// Name, date and eleven numbers, in this order. A file created from nothing starts with the header
// and no blank line. Slot 2 writes section GameNo3.
TEST_F(SavedGamesTest, WritesTheThirteenKeysInOrder) {
  ASSERT_TRUE(Save(PlayedGame(), 2, "Tuesday"));
  EXPECT_EQ(ReadText(FilePath()),
            "[GameNo3]\n"
            "GameName=Tuesday\n"
            "GameDate=03/07/24\n"
            "Credits=4321\n"
            "Borrowed=3000\n"
            "Spins=77\n"
            "TotalBets=1234\n"
            "Bonus=250\n"
            "Cherries=-4\n"
            "Bells=1\n"
            "BonusPool=95\n"
            "BonusPoolWon=400\n"
            "CherryWon=60\n"
            "BarRollsWon=35\n");
}

TEST_F(SavedGamesTest, SavingOneSlotLeavesTheOthersAsTheyWere) {
  // Holds a key the game does not know, a hex value, blank lines and an unrelated section. All
  // must stay as the file's unchanged prefix, with the new section added after it.
  const std::string others =
      "[GameNo1]\nGameName=Keep me\nCredits=0x10\nFavourite=yes\n\n\n[Window]\nLeft=10\n";
  WriteText(FilePath(), others);
  ASSERT_TRUE(Save(PlayedGame(), kCurrentGameSlot, "ignored"));
  const std::string after = ReadText(FilePath());
  EXPECT_EQ(after.substr(0, others.size()), others);
  // The hand-written 0x10 still loads as 16.
  EXPECT_EQ(Load(0).Credits, 16);
}

// A missing file, section or value each loads as ResetToNewGame's values, and GameName falls back
// to the section name. "0x" and "$" with no digits are unreadable, as in ParseIniInteger.
TEST_F(SavedGamesTest, MissingGameReadsAsAFreshGame) {
  const struct {
    const char* label;
    const char* contents;  // nullptr: no file
  } cases[] = {
      {"no file", nullptr},
      {"no such section", "[GameNo2]\nCredits=5\n"},
      {"empty section", "[GameNo4]\n"},
      {"unreadable values", "[GameNo4]\nCredits=lots\nBorrowed=\nSpins=0x\nBells=$\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The file stays between iterations, so each case removes it before planting its own contents.
    fs::remove(FilePath());
    if (c.contents != nullptr) WriteText(FilePath(), c.contents);
    const GameState loaded = Load(3);
    GameState fresh;
    ResetToNewGame(fresh);
    ExpectSameSavedNumbers(loaded, fresh);
    EXPECT_EQ(loaded.Credits, 1000);
    EXPECT_EQ(loaded.Borrowed, 1000);
    EXPECT_EQ(loaded.BonusPool, 50);
    EXPECT_EQ(loaded.GameName, "GameNo4");
    EXPECT_EQ(loaded.GameDate, kToday);
  }
  EXPECT_EQ(Load(kCurrentGameSlot).GameName, "CurrentGame");
}

TEST_F(SavedGamesTest, KeysMissingFromASectionTakeTheirOwnDefaults) {
  WriteText(FilePath(), "[GameNo1]\nCredits=5\nBells=2\n");
  // Only the missing keys take defaults, each its own: Cherries 6, Borrowed 1000, Spins 0.
  const GameState loaded = Load(0);
  EXPECT_EQ(loaded.Credits, 5);
  EXPECT_EQ(loaded.Bells, 2);
  EXPECT_EQ(loaded.Borrowed, 1000);
  EXPECT_EQ(loaded.Cherries, 6);
  EXPECT_EQ(loaded.BonusPool, 50);
  EXPECT_EQ(loaded.Spins, 0);
}

TEST_F(SavedGamesTest, HandEditedSectionAndKeyNamesAreFoundWhateverTheirCase) {
  WriteText(FilePath(), "[currentgame]\nGAMENAME=Fred\nCREDITS=1234\ncherries=2\nbonuspool=$64\n");
  const GameState loaded = Load(kCurrentGameSlot);
  EXPECT_EQ(loaded.GameName, "Fred");
  EXPECT_EQ(loaded.Credits, 1234);
  EXPECT_EQ(loaded.Cherries, 2);
  // "$64" is hex: 6 × 16 + 4 = 100.
  EXPECT_EQ(loaded.BonusPool, 100);

  ASSERT_TRUE(Save(PlayedGame(), kCurrentGameSlot, "CurrentGame"));
  const std::string after = ReadText(FilePath());
  // The save finds the lower-case header, so it adds no second section and keeps the file's
  // spelling of both header and keys.
  EXPECT_EQ(after.find("[CurrentGame]"), std::string::npos) << after;
  EXPECT_NE(after.find("CREDITS=4321"), std::string::npos) << after;
}

TEST_F(SavedGamesTest, NameAndDateAreCutToTheirFieldLengths) {
  const struct {
    std::string name;
    std::string date;
    std::string expectedName;
    std::string expectedDate;
  } cases[] = {
      {std::string(30, 'n'), "12/31/1999", std::string(30, 'n'), "12/31/1999"},
      {std::string(31, 'o'), "12/31/19999", std::string(30, 'o'), "12/31/1999"},
      {"A rather long name for a saved game", "2024-03-07 10:00", "A rather long name for a saved",
       "2024-03-07"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    WriteText(FilePath(), "[GameNo1]\nGameName=" + c.name + "\nGameDate=" + c.date + "\n");
    const GameState loaded = Load(0);
    EXPECT_EQ(loaded.GameName, c.expectedName);
    EXPECT_EQ(loaded.GameDate, c.expectedDate);
  }
}

TEST_F(SavedGamesTest, LoadedValuesAreReadAsTheyStandWherePlayCanGoOnFromThem) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const struct {
    const char* key;
    const char* text;
    int32_t GameState::*field;
    int32_t expected;
  } cases[] = {
      {"Credits", "-5", &GameState::Credits, 0},
      {"Credits", "0", &GameState::Credits, 0},
      {"Credits", "2147483647", &GameState::Credits, kMax},
      {"Borrowed", "-1", &GameState::Borrowed, 0},
      {"Borrowed", "2147483647", &GameState::Borrowed, kMax},
      {"Spins", "-2147483648", &GameState::Spins, 0},
      {"TotalBets", "-1", &GameState::TotalBets, 0},
      {"Bonus", "-100", &GameState::Bonus, 0},
      {"BonusPoolWon", "-1", &GameState::BonusPoolWon, 0},
      {"CherryWon", "0xFFFFFFFF", &GameState::CherryWon, 0},
      {"BarRollsWon", "-7", &GameState::BarRollsWon, 0},
      // Cherries: a longer countdown than a full row stays; zero and below owe Cherry Rolls and
      // are kept down to -30, so that a spin never owes billions of them.
      {"Cherries", "10", &GameState::Cherries, 10},
      {"Cherries", "2147483647", &GameState::Cherries, kMax},
      {"Cherries", "6", &GameState::Cherries, 6},
      {"Cherries", "0", &GameState::Cherries, 0},
      {"Cherries", "-18", &GameState::Cherries, -18},
      {"Cherries", "-30", &GameState::Cherries, -30},
      {"Cherries", "-31", &GameState::Cherries, -30},
      {"Cherries", "-2000000000", &GameState::Cherries, -30},
      // Bells: likewise with a row of three.
      {"Bells", "4", &GameState::Bells, 4},
      {"Bells", "0", &GameState::Bells, 0},
      {"Bells", "-5", &GameState::Bells, -5},
      {"Bells", "-2147483648", &GameState::Bells, -30},
      // The Bell Pool as it stands: paying it saturates the credits.
      {"BonusPool", "-1", &GameState::BonusPool, 0},
      {"BonusPool", "1000000001", &GameState::BonusPool, 1'000'000'001},
      {"BonusPool", "$7FFFFFFF", &GameState::BonusPool, kMax},
  };
  for (const auto& c : cases) {
    WriteText(FilePath(), std::string("[GameNo1]\n") + c.key + "=" + c.text + "\n");
    EXPECT_EQ(Load(0).*c.field, c.expected) << c.key << "=" << c.text;
  }
}

TEST_F(SavedGamesTest, FailedSaveTellsThePlayerAndReportsIt) {
  // A plain file where the directory should be makes the write fail.
  WriteText(root_ / "plain", "not a directory");
  const IniFile blocked((root_ / "plain" / "zorvani.ini").string());
  GameState game = PlayedGame();
  EXPECT_FALSE(SaveGame(game, kCurrentGameSlot, "CurrentGame", blocked, messages_, kToday));
  EXPECT_EQ(log_.Lines(),
            std::vector<std::string>{"Message Unable to write to zorvani.ini\n\nNot a directory."});
  // A failed save leaves the game's values untouched.
  ExpectSameSavedNumbers(game, PlayedGame());
}

TEST_F(SavedGamesTest, SlotsOutsideTheNineAreRefused) {
  // Neither call touches the game, no file is created, and no message is shown.
  for (int slot : {-1, 9, 100}) {
    GameState game = PlayedGame();
    EXPECT_FALSE(SaveGame(game, slot, "x", file_, messages_, kToday));
    EXPECT_FALSE(LoadGame(game, slot, file_, kToday));
    ExpectSameSavedNumbers(game, PlayedGame());
  }
  EXPECT_FALSE(fs::exists(FilePath()));
  EXPECT_TRUE(log_.Lines().empty());
}

TEST(GameDateTest, IsMonthDayYearWithTheUsersSeparator) {
  using namespace std::chrono;
  const struct {
    year_month_day date;
    char separator;
    const char* expected;
  } cases[] = {
      {2024y / March / 7d, '/', "03/07/24"},
      {1999y / December / 31d, '.', "12.31.99"},
      {2000y / January / 1d, '-', "01-01-00"},
      {2105y / October / 15d, '/', "10/15/05"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGameDate(c.date, c.separator), c.expected);
}

TEST(GameDateTest, SeparatorComesFromTheLocalesDateFormat) {
  const struct {
    const char* format;
    char expected;
  } cases[] = {
      {"%m/%d/%y", '/'}, {"%d.%m.%Y", '.'},    {"%Y-%m-%d", '-'},
      {"%d/%m/%Y", '/'}, {"%Od.%Om.%Ey", '.'}, {"%F", '/'},
      {"", '/'},         {"%d %b %Y", '/'},    {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88", '/'},
  };
  for (const auto& c : cases) EXPECT_EQ(DateSeparatorOf(c.format), c.expected) << c.format;

  const char* old = std::setlocale(LC_TIME, nullptr);
  // setlocale's result points at storage a later call may overwrite, so it is copied before the
  // switch to "C".
  const std::string saved = old != nullptr ? old : "C";
  ASSERT_NE(std::setlocale(LC_TIME, "C"), nullptr);
  // The "C" locale's date format is "%m/%d/%y", so its separator is '/'.
  EXPECT_EQ(UserDateSeparator(), '/');
  std::setlocale(LC_TIME, saved.c_str());
}

// Builds the expected text independently with localtime_r. tm_mon is zero-based, and tm_year
// counts from 1900, so 2024 gives 124, then 24.
std::string LocalDateNow(char separator) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%02d", local.tm_mon + 1, separator, local.tm_mday,
                separator, local.tm_year % 100);
  return text;
}

TEST(GameDateTest, TodayIsTheLocalDateInThatForm) {
  // Reading before and after brackets the call, so a day change between readings still passes.
  const std::string before = LocalDateNow(UserDateSeparator());
  const std::string today = TodayGameDate();
  const std::string after = LocalDateNow(UserDateSeparator());
  // Around midnight the day may turn between the readings.
  EXPECT_TRUE(today == before || today == after) << today << " vs " << before;
}

}  // namespace
}  // namespace zorvani
