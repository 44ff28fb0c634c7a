#include "StatisticsFile.h"

#include <gtest/gtest.h>

#include "../files/Unprivileged.h"
#include "CallLog.h"
#include "FakeMessages.h"
#include "SavedGames.h"
#include "StorageFixture.h"

namespace zorvani {
namespace {

using testing::ReadText;
using testing::WriteText;

class StatisticsFileTest : public testing::StorageFixture {
 protected:
  std::filesystem::path FilePath() const { return config_ / "zorvani.ini"; }

  // The file's text with the statistics section cut out, and the blank lines that part sections
  // at the end of the file.
  std::string WithoutStatistics() const {
    std::string text = ReadText(FilePath());
    if (const size_t begin = text.find("[Statistics]"); begin != std::string::npos) {
      size_t end = text.find("\n[", begin);
      end = end == std::string::npos ? text.size() : end + 1;
      text.erase(begin, end - begin);
    }
    return TrimEnd(text);
  }

  static std::string TrimEnd(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  IniFile file_{"zorvani.ini"};
  fakes::CallLog log_;
  fakes::FakeMessages messages_{log_};
};

PlayCounters SomeCounters() {
  PlayCounters c;
  int64_t value = 1;
  for (int64_t* field :
       {&c.paidSpins, &c.freeRespins, &c.coinsBet, &c.coinsWon, &c.hits, &c.biggestWin, &c.lineWin,
        &c.screenWin, &c.cherryRollsStarted, &c.cherryRollsWin, &c.barRollsStarted, &c.barRollsWin,
        &c.bellPoolsWon, &c.bellPoolWin, &c.borrowed, &c.paidBack}) {
    *field = value;
    value = value * 7 + 3;  // distinct, and the last ones beyond 32 bits
  }
  c.coinsWon = 9'000'000'000;
  return c;
}

TEST_F(StatisticsFileTest, RoundTripLeavesTheSavedGamesByteForByte) {
  // Two slots and the game in progress, with a comment and an unknown key of the player's own.
  GameState game;
  game.Credits = 4321;
  ASSERT_TRUE(SaveGame(game, 0, "First", file_, messages_, "01/02/24"));
  ASSERT_TRUE(SaveGame(game, kCurrentGameSlot, "", file_, messages_, "01/02/24"));
  WriteText(FilePath(), ReadText(FilePath()) + "; kept by hand\n[GameNo8]\nOwnKey=1\n");
  ASSERT_TRUE(SaveGame(game, 1, "Second", file_, messages_, "01/02/24"));
  const std::string slots = TrimEnd(ReadText(FilePath()));

  EXPECT_EQ(ReadStatistics(file_), PlayCounters{});  // no section yet
  const PlayCounters counters = SomeCounters();
  ASSERT_TRUE(WriteStatistics(file_, counters, messages_));
  EXPECT_EQ(WithoutStatistics(), slots);
  EXPECT_EQ(ReadStatistics(file_), counters);

  // Written again with other figures, the slots still do not move by a byte.
  PlayCounters more = counters;
  more.paidSpins += 10;
  ASSERT_TRUE(WriteStatistics(file_, more, messages_));
  EXPECT_EQ(WithoutStatistics(), slots);
  EXPECT_EQ(ReadStatistics(file_), more);

  // And saving a game keeps the statistics.
  ASSERT_TRUE(SaveGame(game, kCurrentGameSlot, "", file_, messages_, "01/02/24"));
  EXPECT_EQ(ReadStatistics(file_), more);
  EXPECT_EQ(log_.Lines().size(), 0u);
}

TEST_F(StatisticsFileTest, ValuesNoPlayGivesReadAsZero) {
  WriteText(FilePath(),
            "[Statistics]\nPaidSpins=-5\nCoinsBet=12abc\nCoinsWon=\nBiggestWin=99999999999999999999"
            "\nFreeSpins=42\n");
  const PlayCounters read = ReadStatistics(file_);
  EXPECT_EQ(read.paidSpins, 0);
  EXPECT_EQ(read.coinsBet, 0);
  EXPECT_EQ(read.coinsWon, 0);
  EXPECT_EQ(read.biggestWin, 0);
  EXPECT_EQ(read.freeRespins, 42);
}

TEST_F(StatisticsFileTest, UnwritableFileIsReportedAndLeftAlone) {
  WriteText(FilePath(), "[CurrentGame]\nCredits=5\n");
  std::filesystem::permissions(
      config_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  testing::AsUnprivilegedUser(root_, [&] {
    EXPECT_FALSE(WriteStatistics(file_, SomeCounters(), messages_));
    EXPECT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(ReadText(FilePath()), "[CurrentGame]\nCredits=5\n");
  });
}

}  // namespace
}  // namespace zorvani
