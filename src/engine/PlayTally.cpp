/*
 * Counts settled reel runs into PlayCounters, and every sum saturates. Record adds each run's
 * counts at once, but it gathers a paid spin's win together with its free re-spins in spinWin_. It
 * counts a hit and checks the biggest win only at the spin's last run, so runs must arrive in
 * order.
 */
#include "PlayTally.h"

#include <algorithm>

#include "Paytable.h"
#include "Saturating.h"

namespace zorvani {

// Both ratios answer 0 instead of dividing by zero before any bet or paid spin.
double PlayCounters::Return() const {
  return coinsBet > 0 ? static_cast<double>(coinsWon) / static_cast<double>(coinsBet) : 0.0;
}

double PlayCounters::HitFrequency() const {
  return paidSpins > 0 ? static_cast<double>(hits) / static_cast<double>(paidSpins) : 0.0;
}

void PlayCounters::Add(const PlayCounters& o) {
  SaturatingAdd(paidSpins, o.paidSpins);
  SaturatingAdd(freeRespins, o.freeRespins);
  SaturatingAdd(coinsBet, o.coinsBet);
  SaturatingAdd(coinsWon, o.coinsWon);
  SaturatingAdd(hits, o.hits);
  // The biggest win belongs to a single spin, so merging keeps the larger one instead of a sum.
  biggestWin = std::max(biggestWin, o.biggestWin);
  SaturatingAdd(lineWin, o.lineWin);
  SaturatingAdd(screenWin, o.screenWin);
  SaturatingAdd(cherryRollsStarted, o.cherryRollsStarted);
  SaturatingAdd(cherryRollsWin, o.cherryRollsWin);
  SaturatingAdd(barRollsStarted, o.barRollsStarted);
  SaturatingAdd(barRollsWin, o.barRollsWin);
  SaturatingAdd(bellPoolsWon, o.bellPoolsWon);
  SaturatingAdd(bellPoolWin, o.bellPoolWin);
  SaturatingAdd(borrowed, o.borrowed);
  SaturatingAdd(paidBack, o.paidBack);
}

void PlayTally::Record(const RunReport& run) {
  PlayCounters& c = counters_;
  const int64_t won = run.Won();
  if (run.paidRun) {
    SaturatingAdd(c.paidSpins, 1);
    SaturatingAdd(c.coinsBet, run.bet);
    // A paid run opens a new spin, so the win gathered for the previous spin starts again from
    // zero.
    spinWin_ = 0;
  } else {
    SaturatingAdd(c.freeRespins, 1);
  }
  SaturatingAdd(c.coinsWon, won);
  switch (run.set) {
    case StripSet::Base:
      SaturatingAdd(c.lineWin, run.lineWin);
      SaturatingAdd(c.screenWin, run.screenWin);
      break;
    case StripSet::CherryRolls:
      SaturatingAdd(c.cherryRollsWin, int64_t{run.lineWin} + run.screenWin);
      break;
    case StripSet::BarRolls:
      SaturatingAdd(c.barRollsWin, int64_t{run.lineWin} + run.screenWin);
      break;
  }
  // A run that awards Cherry Rolls counts as one start, whatever the amount.
  SaturatingAdd(c.cherryRollsStarted, run.cherryRollsAwarded > 0 ? 1 : 0);
  // Each awarding line adds kBarRollsPerAward, so a run with two such lines counts 2 starts.
  SaturatingAdd(c.barRollsStarted, run.barRollsAwarded / kBarRollsPerAward);
  SaturatingAdd(c.bellPoolsWon, run.bellPoolPaid > 0 ? 1 : 0);
  SaturatingAdd(c.bellPoolWin, run.bellPoolPaid);

  SaturatingAdd(spinWin_, won);
  if (!run.lastRun) return;
  SaturatingAdd(c.hits, spinWin_ > 0 ? 1 : 0);
  c.biggestWin = std::max(c.biggestWin, spinWin_);
}

void PlayTally::RecordBorrowing(int64_t change) {
  if (change > 0) SaturatingAdd(counters_.borrowed, change);
  // -change of the lowest 64-bit number would not fit; the largest stands for it.
  if (change < 0) SaturatingAdd(counters_.paidBack, change == INT64_MIN ? INT64_MAX : -change);
}

}  // namespace zorvani
