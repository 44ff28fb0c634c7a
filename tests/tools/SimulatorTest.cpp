// The simulator plays the game's rules: its measured return brackets the exact one, and its
// command line refuses what it cannot use.

#include <gtest/gtest.h>

#include <cmath>

#include "ExactReturn.h"
#include "SimOptions.h"
#include "Simulation.h"

namespace zorvani::sim {
namespace {

// Plays two million paid spins at bets 8 and 64 on two threads with a fixed seed, checks that the
// counters add up, and requires the exact return to lie inside a 99.9 % interval built from the
// batch returns.
TEST(SimulatorTest, PlayedReturnBracketsTheExactReturn) {
  for (const int32_t bet : {8, 64}) {
    SimOptions options;
    options.bet = bet;
    options.spins = 2'000'000;
    options.seed = 2026;
    options.threads = 2;
    const SimTotals totals = Simulate(options);
    const ExactFigures exact = GameExactFiguresAt(bet);

    const PlayCounters& counted = totals.counters;
    EXPECT_EQ(counted.paidSpins, options.spins);
    // Only paid spins cost coins, so free re-spins add nothing to the coins bet.
    EXPECT_EQ(counted.coinsBet, options.spins * bet);
    // Every coin won must be counted in exactly one of these five sources.
    EXPECT_EQ(counted.coinsWon, counted.lineWin + counted.screenWin + counted.cherryRollsWin +
                                    counted.barRollsWin + counted.bellPoolWin);
    const Interval interval = totals.ReturnInterval(kZ999);
    EXPECT_TRUE(interval.Contains(exact.returnRate))
        << "bet " << bet << ": exact " << exact.returnRate << " outside " << interval.low << " .. "
        << interval.high;
    // Counts of independent-ish events: a generous binomial band.
    const double spins = static_cast<double>(counted.paidSpins);
    // Accepts a count within five square roots of its expected value, plus one: at a rate of 0.01
    // over 2,000,000 spins the expected 20,000 may be off by up to about 708.
    auto near = [&](int64_t count, double rate) {
      const double expected = rate * spins;
      return std::abs(static_cast<double>(count) - expected) <= 5 * std::sqrt(expected) + 1;
    };
    EXPECT_TRUE(near(counted.hits, exact.hitFrequency)) << bet;
    EXPECT_TRUE(near(counted.cherryRollsStarted, exact.cherryRollsStarted)) << bet;
    EXPECT_TRUE(near(counted.bellPoolsWon, exact.bellPoolsPaid)) << bet;
  }
}

// Simulate derives each thread's seed from the options and merges the parts in thread order, so
// two runs agree exactly, batch returns included, however the threads are scheduled.
TEST(SimulatorTest, SameSeedSameGame) {
  SimOptions options;
  options.spins = 20'000;
  options.seed = 7;
  options.threads = 2;
  const SimTotals a = Simulate(options), b = Simulate(options);
  EXPECT_EQ(a.counters, b.counters);
  EXPECT_EQ(a.batchReturns, b.batchReturns);
}

TEST(SimulatorTest, ArgumentsParsed) {
  const ParseResult good = ParseArguments(
      {"--bet", "64", "--spins=5000", "--seed", "4294967295", "--threads", "2", "--exact"});
  ASSERT_EQ(good.error, "");
  EXPECT_EQ(good.options.bet, 64);
  EXPECT_EQ(good.options.spins, 5000);
  EXPECT_EQ(good.options.seed, 4294967295u);
  EXPECT_EQ(good.options.threads, 2);
  EXPECT_TRUE(good.options.exact);

  // Each must be refused: bets of 7, 72 and 0, trailing junk, a missing or empty value, spins
  // below one, a seed past 32 bits, a value on a flag, an unknown option and a bare word.
  const std::vector<std::vector<std::string>> bad = {
      {"--bet", "7"},     {"--bet", "72"},   {"--bet", "0"},    {"--bet", "8x"},
      {"--bet"},          {"--spins", "0"},  {"--spins", "-5"}, {"--seed", "4294967296"},
      {"--threads", "0"}, {"--threads", ""}, {"--exact=yes"},   {"--speed", "3"},
      {"extra"},
  };
  for (const auto& args : bad) {
    EXPECT_NE(ParseArguments(args).error, "") << args.front();
  }
}

}  // namespace
}  // namespace zorvani::sim
