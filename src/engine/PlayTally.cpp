#include "PlayTally.h"

#include <algorithm>

#include "Paytable.h"

namespace zorvani {

double PlayCounters::Return() const {
  return coinsBet > 0 ? static_cast<double>(coinsWon) / static_cast<double>(coinsBet) : 0.0;
}

double PlayCounters::HitFrequency() const {
  return paidSpins > 0 ? static_cast<double>(hits) / static_cast<double>(paidSpins) : 0.0;
}

void PlayCounters::Add(const PlayCounters& o) {
  paidSpins += o.paidSpins;
  freeRespins += o.freeRespins;
  coinsBet += o.coinsBet;
  coinsWon += o.coinsWon;
  hits += o.hits;
  biggestWin = std::max(biggestWin, o.biggestWin);
  lineWin += o.lineWin;
  screenWin += o.screenWin;
  cherryRollsStarted += o.cherryRollsStarted;
  cherryRollsWin += o.cherryRollsWin;
  barRollsStarted += o.barRollsStarted;
  barRollsWin += o.barRollsWin;
  bellPoolsWon += o.bellPoolsWon;
  bellPoolWin += o.bellPoolWin;
  borrowed += o.borrowed;
  paidBack += o.paidBack;
}

void PlayTally::Record(const RunReport& run) {
  PlayCounters& c = counters_;
  const int64_t won = run.Won();
  if (run.paidRun) {
    ++c.paidSpins;
    c.coinsBet += run.bet;
    spinWin_ = 0;
  } else {
    ++c.freeRespins;
  }
  c.coinsWon += won;
  switch (run.set) {
    case StripSet::Base:
      c.lineWin += run.lineWin;
      c.screenWin += run.screenWin;
      break;
    case StripSet::CherryRolls:
      c.cherryRollsWin += run.lineWin + run.screenWin;
      break;
    case StripSet::BarRolls:
      c.barRollsWin += run.lineWin + run.screenWin;
      break;
  }
  c.cherryRollsStarted += run.cherryRollsAwarded > 0 ? 1 : 0;
  c.barRollsStarted += run.barRollsAwarded / kBarRollsPerAward;
  c.bellPoolsWon += run.bellPoolPaid > 0 ? 1 : 0;
  c.bellPoolWin += run.bellPoolPaid;

  spinWin_ += won;
  if (!run.lastRun) return;
  c.hits += spinWin_ > 0 ? 1 : 0;
  c.biggestWin = std::max(c.biggestWin, spinWin_);
}

void PlayTally::RecordBorrowing(int64_t change) {
  if (change > 0) counters_.borrowed += change;
  if (change < 0) counters_.paidBack -= change;
}

}  // namespace zorvani
