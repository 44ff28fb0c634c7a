// The exact return against a brute-force reckoning on small made-up strips: every window
// evaluated one by one, the two countdowns and the Bell Pool followed jointly as a Markov chain
// with the pool's expected size per state, and free re-spins valued by iteration.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CountdownCycle.h"
#include "ExactReturn.h"

namespace zorvani {
namespace {

using S = SymbolId;

struct Window {
  double probability;
  ReelWindowEvaluation result;
  int64_t Win() const { return result.LineTotal() + result.ScreenTotal(); }
};

std::vector<Window> EveryWindow(const ReelSymbols& reels, int32_t bet) {
  std::vector<Window> windows;
  std::array<size_t, kReelCount> position{};
  double all = 1;
  for (const auto& reel : reels) all *= static_cast<double>(reel.size());
  while (true) {
    ReelWindowSymbols window{};
    for (int r = 0; r < kReelCount; ++r) window[r] = reels[r][position[r]];
    windows.push_back({1.0 / all, EvaluateReelWindow(window, bet)});
    int r = 0;
    while (r < kReelCount && ++position[r] == reels[r].size()) position[r++] = 0;
    if (r == kReelCount) return windows;
  }
}

// Expected coins and Bar Rolls owed by one free re-spin of this set.
struct FreeRespin {
  double win = 0;
  double barRolls = 0;
  double Value(double barRollValue) const { return win + barRolls * barRollValue; }
};

FreeRespin Averages(const std::vector<Window>& windows) {
  FreeRespin out;
  for (const Window& w : windows) {
    out.win += w.probability * static_cast<double>(w.Win());
    out.barRolls += w.probability * w.result.BarRollsAwarded;
  }
  return out;
}

struct BruteForce {
  double returnRate, hitFrequency, cherryRollsStarted, bellPoolsPaid, cherryRollsPlayed;
};

BruteForce Reckon(const MachineReels& reels, int32_t bet) {
  const auto base = EveryWindow(reels.base, bet);
  const FreeRespin bar = Averages(EveryWindow(reels.barRolls, bet));
  double barRoll = 0;  // a Bar Roll is worth its own win plus the Bar Rolls it owes in turn
  for (int i = 0; i < 10000; ++i) barRoll = bar.Value(barRoll);
  const double cherryRoll = Averages(EveryWindow(reels.cherryRolls, bet)).Value(barRoll);

  // States between paid spins: Cherries 1..6 and Bells 1..3, moved as the settlement moves them.
  constexpr int kStates = 18;
  auto index = [](int c, int b) { return (c - 1) * 3 + (b - 1); };
  std::array<std::array<double, kStates>, kStates> moveKeep{}, feedKeep{}, movePay{};
  std::array<double, kStates> payProb{}, payFeed{}, rolls{}, started{}, winNow{};
  double hits = 0;
  for (int c = 1; c <= 6; ++c) {
    for (int b = 1; b <= 3; ++b) {
      const int s = index(c, b);
      for (const Window& w : base) {
        const double p = w.probability;
        int32_t cherries = c - w.result.CherriesTaken, bells = b - w.result.BellsTaken;
        const int32_t owed = cherries <= 0 ? 1 - cherries : 0;
        if (owed > 0) cherries = 6;
        const bool pays = bells <= 0;
        if (pays) bells = 3;
        const int next = index(cherries, bells);
        rolls[s] += p * owed;
        started[s] += owed > 0 ? p : 0;
        winNow[s] += p * (static_cast<double>(w.Win()) + w.result.BarRollsAwarded * barRoll);
        if (pays) {
          movePay[s][next] += p;
          payProb[s] += p;
          payFeed[s] += p * w.result.BonusPoolFeed;
        } else {
          moveKeep[s][next] += p;
          feedKeep[s][next] += p * w.result.BonusPoolFeed;
        }
      }
    }
  }
  for (const Window& w : base) hits += w.Win() > 0 ? w.probability : 0;

  std::array<double, kStates> pi{};
  pi[index(6, 3)] = 1;
  for (int i = 0; i < 20000; ++i) {
    std::array<double, kStates> next{};
    for (int s = 0; s < kStates; ++s) {
      for (int t = 0; t < kStates; ++t) next[t] += pi[s] * (moveKeep[s][t] + movePay[s][t]);
    }
    // Renormalised: the rows sum to 1 only up to rounding, and the iteration would leak it.
    double total = 0;
    for (double p : next) total += p;
    for (int s = 0; s < kStates; ++s) pi[s] = next[s] / total;
  }
  // poolMass[s]: probability of state s times the expected Bell Pool on entering it.
  std::array<double, kStates> poolMass{};
  for (int i = 0; i < 20000; ++i) {
    std::array<double, kStates> next{};
    for (int s = 0; s < kStates; ++s) {
      for (int t = 0; t < kStates; ++t) {
        next[t] += poolMass[s] * moveKeep[s][t] + pi[s] * feedKeep[s][t] +
                   pi[s] * movePay[s][t] * kBellPoolStart;
      }
    }
    poolMass = next;
  }

  BruteForce out{};
  double won = 0;
  for (int s = 0; s < kStates; ++s) {
    won += pi[s] * (winNow[s] + rolls[s] * cherryRoll + payFeed[s]) + poolMass[s] * payProb[s];
    out.cherryRollsStarted += pi[s] * started[s];
    out.cherryRollsPlayed += pi[s] * rolls[s];
    out.bellPoolsPaid += pi[s] * payProb[s];
  }
  out.returnRate = won / bet;
  out.hitFrequency = hits;
  return out;
}

ReelSymbols Reels(std::initializer_list<std::vector<S>> reels) {
  ReelSymbols out;
  size_t r = 0;
  for (const auto& reel : reels) out[r++] = reel;
  return out;
}

// Short strips where every feature comes often: cherries and bells on most reels, sevens for the
// pool and the screen bonus, fruit, a possible line of TripleSeven in the paid run, Bar Rolls won
// in Cherry Rolls and in Bar Rolls.
MachineReels MadeUpReels() {
  MachineReels reels;
  reels.base = Reels({{S::Cherry, S::Seven, S::Bell, S::TripleSeven},
                      {S::Cherry, S::Bell, S::Orange, S::TripleSeven},
                      {S::Cherry, S::TripleSeven, S::Bell},
                      {S::Cherry, S::Grapes, S::Seven},
                      {S::Bell, S::Cherry, S::Seven},
                      {S::Orange, S::Bell, S::TripleBar},
                      {S::Cherry, S::Bell, S::Watermelon},
                      {S::Seven, S::Cherry, S::Bell},
                      {S::Bell, S::Orange, S::Cherry}});
  for (auto& reel : reels.cherryRolls) reel = {S::BonusCherry, S::Lemon, S::TripleSeven};
  for (auto& reel : reels.barRolls) {
    reel = {S::Blank, S::TripleSeven, S::BonusSingleBar, S::BonusDoubleBar, S::BonusTripleBar};
  }
  return reels;
}

TEST(ExactReturnTest, AgreesWithBruteForceOnMadeUpStrips) {
  const MachineReels reels = MadeUpReels();
  const std::vector<int32_t> bets = {8, 24, 64};
  const auto figures = ComputeExactFigures(reels, bets);
  ASSERT_EQ(figures.size(), bets.size());
  for (size_t i = 0; i < bets.size(); ++i) {
    const BruteForce expected = Reckon(reels, bets[i]);
    const ExactFigures& f = figures[i];
    EXPECT_EQ(f.bet, bets[i]);
    EXPECT_NEAR(f.returnRate, expected.returnRate, 1e-10 * expected.returnRate) << bets[i];
    EXPECT_NEAR(f.hitFrequency, expected.hitFrequency, 1e-11) << bets[i];
    EXPECT_NEAR(f.cherryRollsStarted, expected.cherryRollsStarted, 1e-11) << bets[i];
    EXPECT_NEAR(f.cherryRollsPlayed, expected.cherryRollsPlayed, 1e-11) << bets[i];
    EXPECT_NEAR(f.bellPoolsPaid, expected.bellPoolsPaid, 1e-11) << bets[i];
    EXPECT_NEAR(f.WonPerSpin(), f.returnRate * bets[i], 1e-9);
  }
}

TEST(ExactReturnTest, RefusesRulesItCannotSolve) {
  struct Case {
    const char* name;
    std::function<void(MachineReels&)> change;
  };
  const Case cases[] = {
      {"cherries on the Cherry Rolls strip",
       [](MachineReels& r) {
         for (auto& reel : r.cherryRolls) reel = {S::Cherry, S::BonusCherry, S::Lemon};
       }},
      {"sevens on the Bar Rolls strip",
       [](MachineReels& r) {
         r.barRolls[4] = {S::Seven, S::Blank};
       }},
      {"Bar Rolls that owe more Bar Rolls than they use",
       [](MachineReels& r) {
         for (auto& reel : r.barRolls) reel = {S::TripleSeven, S::Blank};
       }},
      {"a countdown that never runs out",
       [](MachineReels& r) {
         for (auto& reel : r.base) reel = {S::Orange, S::Grapes};
       }},
  };
  for (const Case& c : cases) {
    MachineReels reels = MadeUpReels();
    c.change(reels);
    EXPECT_THROW(ComputeExactFigures(reels, {8}), std::domain_error) << c.name;
  }
  MachineReels empty = MadeUpReels();
  empty.base[3].clear();
  EXPECT_THROW(ComputeExactFigures(empty, {8}), std::invalid_argument);
}

TEST(ExactReturnTest, CountdownOvershootOwesOneMorePerPointBelowZero) {
  // A countdown of 2 that loses 0, 1 or 3 with probabilities 1/2, 1/4, 1/4. A trip spends 2
  // spins at 2 on average (it stays half the time); it leaves 2 for 1 with chance 1/2 and then
  // spends 2 spins there. Taking 3 from 2 owes 2; taking 1 or 3 from 1 owes 1 or 3.
  const CountdownRates rates = SolveCountdown(2, {0.5, 0.25, 0.0, 0.25});
  const double spinsPerTrip = 2.0 + 0.5 * 2.0;
  const double owedPerTrip = 2.0 * 0.25 * 2 + 0.5 * 2.0 * (0.25 * 1 + 0.25 * 3);
  EXPECT_NEAR(rates.payoutsPerSpin, 1.0 / spinsPerTrip, 1e-15);
  EXPECT_NEAR(rates.owedPerSpin, owedPerTrip / spinsPerTrip, 1e-15);
}

}  // namespace
}  // namespace zorvani
