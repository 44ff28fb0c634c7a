// The statistics kept from a scripted game in fake time: a spin whose cherry countdown runs out
// and whose Cherry Rolls win Bar Rolls, a spin that wins the Bell Pool, and a borrow and pay-back.

#include <gtest/gtest.h>

#include <limits>

#include "EngineHarness.h"
#include "PlayStatistics.h"

namespace zorvani {
namespace {

using fakes::EngineHarness;
using fakes::FindSeed;

int64_t Win(const ReelWindowSymbols& w, int32_t bet) {
  const ReelWindowEvaluation e = EvaluateReelWindow(w, bet);
  return e.LineTotal() + e.ScreenTotal();
}

TEST(PlayStatisticsTest, CountersAfterFeaturesAndABorrow) {
  // Run 0: three cherries from a countdown of 1 (three Cherry Rolls); run 1: the first Cherry
  // Roll wins seven Bar Rolls (runs 4-10); run 11: the next paid spin takes the last bell.
  std::vector<StripSet> sets = {StripSet::Base, StripSet::CherryRolls, StripSet::CherryRolls,
                                StripSet::CherryRolls};
  sets.insert(sets.end(), 7, StripSet::BarRolls);
  sets.push_back(StripSet::Base);
  const auto wanted = [](const std::vector<ReelWindowSymbols>& w) {
    if (EvaluateReelWindow(w[0], 8).CherriesTaken != 3) return false;
    if (EvaluateReelWindow(w[1], 8).BarRollsAwarded != kBarRollsPerAward) return false;
    for (size_t r = 2; r <= 10; ++r) {
      if (EvaluateReelWindow(w[r], 8).BarRollsAwarded != 0) return false;
    }
    const ReelWindowEvaluation last = EvaluateReelWindow(w[11], 8);
    return last.BellsTaken >= 1 && last.CherriesTaken < 6 && last.BarRollsAwarded == 0;
  };
  const uint32_t seed = FindSeed(sets, wanted);
  std::vector<ReelWindowSymbols> windows;
  Random replay(seed);
  for (StripSet set : sets) windows.push_back(fakes::NextRunReelWindow(replay, set));

  EngineHarness h(seed);
  PlayCounters earlier;
  earlier.paidSpins = 100;
  earlier.coinsBet = 800;
  earlier.biggestWin = 5000;
  PlayStatistics stats(earlier);
  h.machine.SetRunListener([&](const RunReport& run) { stats.Record(run); });
  h.state.Cherries = 1;
  h.state.Bells = 1;
  h.state.BonusPool = 100;
  const int32_t credits = h.state.Credits;

  h.machine.PlaySpin();
  const int32_t afterFirst = h.state.Credits;
  const int32_t pool = h.state.BonusPool;
  h.machine.PlaySpin();
  stats.RecordBorrowing(500);
  stats.RecordBorrowing(-200);

  const PlayCounters& s = stats.Session();
  EXPECT_EQ(s.paidSpins, 2);
  EXPECT_EQ(s.freeRespins, 10);
  EXPECT_EQ(s.coinsBet, 16);
  EXPECT_EQ(s.coinsWon, h.state.Credits - credits + 16);
  EXPECT_EQ(s.hits, 2);
  EXPECT_EQ(s.cherryRollsStarted, 1);
  EXPECT_EQ(s.barRollsStarted, 1);
  EXPECT_EQ(s.bellPoolsWon, 1);
  EXPECT_EQ(s.bellPoolWin, pool + EvaluateReelWindow(windows[11], 8).BonusPoolFeed);
  EXPECT_EQ(s.cherryRollsWin, Win(windows[1], 8) + Win(windows[2], 8) + Win(windows[3], 8));
  int64_t barRolls = 0;
  for (size_t r = 4; r <= 10; ++r) barRolls += Win(windows[r], 8);
  EXPECT_EQ(s.barRollsWin, barRolls);
  EXPECT_EQ(s.lineWin + s.screenWin, Win(windows[0], 8) + Win(windows[11], 8));
  EXPECT_EQ(s.lineWin + s.screenWin + s.cherryRollsWin + s.barRollsWin + s.bellPoolWin, s.coinsWon);
  EXPECT_EQ(s.biggestWin,
            std::max<int64_t>(afterFirst - credits + 8, h.state.Credits - afterFirst + 8));
  EXPECT_EQ(s.borrowed, 500);
  EXPECT_EQ(s.paidBack, 200);

  // All time is what was saved plus this session.
  const PlayCounters& all = stats.AllTime();
  EXPECT_EQ(all.paidSpins, 102);
  EXPECT_EQ(all.coinsBet, 816);
  EXPECT_EQ(all.coinsWon, s.coinsWon);
  EXPECT_EQ(all.biggestWin, std::max<int64_t>(5000, s.biggestWin));

  // The credits line: where the session started and where each spin left the credits.
  EXPECT_EQ(stats.SessionStartCredits(), credits);
  ASSERT_EQ(stats.CreditsLine().size(), 2u);
  EXPECT_EQ(stats.CreditsLine()[0].credits, afterFirst);
  EXPECT_EQ(stats.CreditsLine()[1].credits, h.state.Credits);
  EXPECT_EQ(stats.CreditsLine()[1].bet, 8);

  stats.Reset(h.state.Credits);
  EXPECT_EQ(stats.Session(), PlayCounters{});
  EXPECT_EQ(stats.AllTime(), PlayCounters{});
  EXPECT_TRUE(stats.CreditsLine().empty());
}

TEST(PlayStatisticsTest, AllTimeCountersAtTheTopOfTheirRangeStayThere) {
  // Figures edited by hand to the limit must neither wrap to negative (which reads back as a
  // reset) nor stop the game.
  constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
  PlayCounters full;
  full.paidSpins = kTop;
  full.coinsBet = kTop - 1;
  full.coinsWon = kTop;
  full.hits = kTop;
  full.borrowed = kTop;
  full.paidBack = kTop;
  PlayStatistics stats(full);
  RunReport run;
  run.paidRun = run.lastRun = true;
  run.bet = 8;
  run.lineWin = 40;
  stats.Record(run);
  stats.RecordBorrowing(300);
  stats.RecordBorrowing(-1000);
  stats.RecordBorrowing(std::numeric_limits<int64_t>::min());

  const PlayCounters& all = stats.AllTime();
  for (const int64_t counter : {all.paidSpins, all.coinsBet, all.coinsWon, all.hits, all.borrowed,
                                all.paidBack}) {
    EXPECT_EQ(counter, kTop);
  }
  EXPECT_EQ(stats.Session().paidSpins, 1);
  PlayCounters sum = full;
  sum.Add(all);
  EXPECT_EQ(sum.coinsWon, kTop);
}

}  // namespace
}  // namespace zorvani
