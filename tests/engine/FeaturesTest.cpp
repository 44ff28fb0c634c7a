// Cherry Rolls, Bar Rolls and the version box's Bar Rolls through whole spins: which strips each
// reel run uses, what the free re-spins cost and count, and how the counters move.

#include <gtest/gtest.h>

#include "EngineHarness.h"

namespace zorvani {
namespace {

using S = SymbolId;
using fakes::EngineHarness;
using fakes::FindSeed;

// What each reel run of a spin looked like as it started.
struct RunRecord {
  StripSet set;
  bool freeRollMode;
  int32_t cherries;
  int32_t credits;
};

std::vector<RunRecord> PlayRecordingRuns(EngineHarness& h) {
  std::vector<RunRecord> runs;
  h.pump.OnEveryPump([&] {
    if (h.log.Count("CreateSettleBuffer 0") > static_cast<int>(runs.size())) {
      runs.push_back(
          {h.machine.CurrentStripSet(), h.state.FreeRollMode, h.state.Cherries, h.state.Credits});
    }
  });
  h.machine.PlaySpin();
  return runs;
}

int32_t CherriesTaken(const ReelWindowSymbols& w) {
  return EvaluateReelWindow(w, 8).CherriesTaken;
}
int32_t BarRollsAwarded(const ReelWindowSymbols& w) {
  return EvaluateReelWindow(w, 8).BarRollsAwarded;
}

TEST(FeaturesTest, CherryRollsOwedFromTheCountdown) {
  struct Case {
    const char* name;
    int32_t cherries;
    int32_t taken;
    int rolls;
  };
  for (const Case c :
       {Case{"one line of three from 1", 1, 3, 3}, Case{"two lines of three from 4", 4, 6, 3},
        Case{"ends exactly at 0", 2, 2, 1}}) {
    const uint32_t seed = FindSeed(
        {StripSet::Base, StripSet::CherryRolls, StripSet::CherryRolls, StripSet::CherryRolls},
        [&](const std::vector<ReelWindowSymbols>& w) {
          return CherriesTaken(w[0]) == c.taken && BarRollsAwarded(w[1]) == 0 &&
                 BarRollsAwarded(w[2]) == 0 && BarRollsAwarded(w[3]) == 0;
        });
    EngineHarness h(seed);
    h.state.Cherries = c.cherries;
    const int32_t credits = h.state.Credits;
    const auto runs = PlayRecordingRuns(h);

    ASSERT_EQ(runs.size(), static_cast<size_t>(1 + c.rolls)) << c.name;
    EXPECT_EQ(runs[0].set, StripSet::Base) << c.name;
    for (int r = 1; r <= c.rolls; ++r) {
      EXPECT_EQ(runs[r].set, StripSet::CherryRolls) << c.name;
      EXPECT_TRUE(runs[r].freeRollMode) << c.name;  // the cherry row is not drawn
      EXPECT_EQ(runs[r].cherries, 6) << c.name;
      EXPECT_GE(runs[r].credits, runs[r - 1].credits) << c.name;  // free: nothing taken
    }
    EXPECT_EQ(runs[0].credits, credits - 8);
    EXPECT_EQ(h.state.Spins, 1 + c.rolls) << c.name;
    EXPECT_EQ(h.state.TotalBets, 8 * (1 + c.rolls)) << c.name;
    EXPECT_EQ(h.state.CherryRolls, 0);
    EXPECT_EQ(h.state.LastBet, 8);
    EXPECT_EQ(h.state.Bet, 0);
    EXPECT_FALSE(h.state.Spinning);
  }
}

TEST(FeaturesTest, BarRollsWonInACherryRollWaitForTheCherryRolls) {
  const uint32_t seed = FindSeed(
      {StripSet::Base, StripSet::CherryRolls, StripSet::CherryRolls, StripSet::CherryRolls},
      [](const std::vector<ReelWindowSymbols>& w) {
        return CherriesTaken(w[0]) == 3 && BarRollsAwarded(w[1]) == 7 &&
               BarRollsAwarded(w[2]) == 0 && BarRollsAwarded(w[3]) == 0;
      });
  EngineHarness h(seed);
  h.state.Cherries = 1;
  const auto runs = PlayRecordingRuns(h);

  ASSERT_GE(runs.size(), 11u);
  EXPECT_EQ(runs[1].set, StripSet::CherryRolls);
  EXPECT_EQ(runs[2].set, StripSet::CherryRolls);
  EXPECT_EQ(runs[3].set, StripSet::CherryRolls);
  for (size_t r = 4; r < runs.size(); ++r) EXPECT_EQ(runs[r].set, StripSet::BarRolls);
  // Seven Bar Rolls, plus seven more for every triple-seven line won in them.
  EXPECT_EQ((runs.size() - 4) % 7, 0u);
  // The bet buttons stay dark until the very end.
  EXPECT_EQ(h.log.Count("DrawButton S lit"), 1);
  EXPECT_EQ(h.log.Lines().back(), "DrawButton 1 lit");
}

TEST(FeaturesTest, VersionBoxOwesSevenBarRollsToTheNextSpin) {
  const uint32_t seed = FindSeed(std::vector<StripSet>(7, StripSet::BarRolls),
                                 [](const std::vector<ReelWindowSymbols>& w) {
                                   for (const auto& window : w) {
                                     if (BarRollsAwarded(window) != 0) return false;
                                   }
                                   return true;
                                 });
  EngineHarness h(seed);
  h.state.BarRolls = 3;
  EXPECT_FALSE(h.machine.GrantVersionBoxBarRolls());  // set to seven, not added: no new batch
  EXPECT_EQ(h.state.BarRolls, 7);
  EXPECT_TRUE(h.state.FreeRollMode);

  const int32_t credits = h.state.Credits;
  const auto runs = PlayRecordingRuns(h);
  ASSERT_EQ(runs.size(), 7u);
  for (const RunRecord& run : runs) EXPECT_EQ(run.set, StripSet::BarRolls);
  EXPECT_EQ(runs[0].credits, credits - 8);  // the first is paid, the other six are free
  EXPECT_EQ(h.state.Spins, 7);
  EXPECT_EQ(h.state.TotalBets, 56);
  EXPECT_EQ(h.state.CoinsPerLine, 1);
  EXPECT_EQ(h.state.BarRollsWon, h.state.Credits - (credits - 8));
}

TEST(FeaturesTest, FreeReSpinLinesMoveTheirCountersAndBookTheirWins) {
  {
    // Three bonus cherries on a Cherry Roll pay like cherries but leave the countdown alone.
    EngineHarness h;
    h.state.Bet = 24;
    h.ShowReelWindow({S::BonusCherry, S::BonusCherry, S::BonusCherry, S::Lemon, S::Lemon, S::Lemon,
                      S::Lemon, S::Lemon, S::Lemon},
                     StripSet::CherryRolls);
    const int32_t credits = h.state.Credits;
    h.machine.EvaluateSpin();
    // Top row 30; single bonus cherries open lines 4 and 7 (reel 1), 5 (reel 2), 6 (reel 3).
    EXPECT_EQ(h.state.Credits - credits, 30 + 4 * 6);
    EXPECT_EQ(h.state.Cherries, 6);
    EXPECT_EQ(h.state.CherryWon, 54);
    EXPECT_EQ(h.state.BarRollsWon, 0);
  }
  {
    // A triple-seven line in a Bar Roll adds seven more; blank lines pay nothing.
    EngineHarness h;
    h.state.Bet = 16;
    h.state.BarRolls = 2;
    h.ShowReelWindow({S::Blank, S::Blank, S::Blank, S::TripleSeven, S::TripleSeven, S::TripleSeven,
                      S::Blank, S::Blank, S::Blank},
                     StripSet::BarRolls);
    const int32_t credits = h.state.Credits;
    h.machine.EvaluateSpin();
    EXPECT_EQ(h.state.BarRolls, 9);
    EXPECT_EQ(h.state.Credits - credits, 200);
    EXPECT_EQ(h.state.BarRollsWon, 200);
    EXPECT_EQ(h.state.CherryRolls, 0);
  }
}

TEST(FeaturesTest, NewGameResetsCountersButKeepsTheTableAndFreeRollMode) {
  EngineHarness h;
  h.state.Credits = 12;
  h.state.Borrowed = 5000;
  h.state.Cherries = -1;
  h.state.Bells = 1;
  h.state.BonusPool = 900;
  h.state.Spins = 40;
  h.state.TotalBets = 320;
  h.state.CherryWon = h.state.BarRollsWon = h.state.BonusPoolWon = h.state.Bonus = 9;
  h.state.FreeRollMode = true;
  h.state.Bet = 16;
  h.state.LastBet = 24;
  h.state.GameName = "Lucky";
  h.state.Spinning = true;

  h.machine.StartNewGame();

  EXPECT_EQ(h.state.Credits, 1000);
  EXPECT_EQ(h.state.Borrowed, 1000);
  EXPECT_EQ(h.state.Cherries, 6);
  EXPECT_EQ(h.state.Bells, 3);
  EXPECT_EQ(h.state.BonusPool, 50);
  EXPECT_EQ(h.state.Spins + h.state.TotalBets + h.state.CherryWon + h.state.BarRollsWon +
                h.state.BonusPoolWon + h.state.Bonus,
            0);
  EXPECT_TRUE(h.state.FreeRollMode);
  EXPECT_EQ(h.state.Bet, 16);
  EXPECT_EQ(h.state.LastBet, 24);
  EXPECT_EQ(h.state.GameName, "Lucky");
  EXPECT_FALSE(h.state.Spinning);
  EXPECT_EQ(h.log.Lines(), std::vector<std::string>{"PaintCabinet"});
}

}  // namespace
}  // namespace zorvani
