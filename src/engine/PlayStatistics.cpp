#include "PlayStatistics.h"

#include <algorithm>

#include "Paytable.h"
#include "Saturating.h"

namespace zorvani {

double PlayCounters::Return() const {
  return coinsBet > 0 ? static_cast<double>(coinsWon) / static_cast<double>(coinsBet) : 0.0;
}

double PlayCounters::HitFrequency() const {
  return paidSpins > 0 ? static_cast<double>(hits) / static_cast<double>(paidSpins) : 0.0;
}

void PlayStatistics::StartSession(int32_t credits) {
  sessionStarted_ = true;
  startCredits_ = credits;
}

void PlayStatistics::Reset(int32_t credits) {
  session_ = {};
  allTime_ = {};
  creditsLine_.clear();
  StartSession(credits);
}

void PlayStatistics::Record(const RunReport& run) {
  const int64_t won = run.Won();
  for (PlayCounters* c : {&session_, &allTime_}) {
    if (run.paidRun) {
      ++c->paidSpins;
      c->coinsBet += run.bet;
    } else {
      ++c->freeRespins;
    }
    c->coinsWon += won;
    switch (run.set) {
      case StripSet::Base:
        c->lineWin += run.lineWin;
        c->screenWin += run.screenWin;
        break;
      case StripSet::CherryRolls:
        c->cherryRollsWin += run.lineWin + run.screenWin;
        break;
      case StripSet::BarRolls:
        c->barRollsWin += run.lineWin + run.screenWin;
        break;
    }
    c->cherryRollsStarted += run.cherryRollsAwarded > 0 ? 1 : 0;
    c->barRollsStarted += run.barRollsAwarded / kBarRollsPerAward;
    c->bellPoolsWon += run.bellPoolPaid > 0 ? 1 : 0;
    c->bellPoolWin += run.bellPoolPaid;
  }

  if (run.paidRun) {
    // The credits before the first spin: its bet taken back, its win not yet counted.
    if (!sessionStarted_) StartSession(ClampToInt32(int64_t{run.creditsAfter} - won + run.bet));
    spinWin_ = 0;
    spinBet_ = run.bet;
  }
  spinWin_ += won;
  if (!run.lastRun) return;
  for (PlayCounters* c : {&session_, &allTime_}) {
    c->hits += spinWin_ > 0 ? 1 : 0;
    c->biggestWin = std::max(c->biggestWin, spinWin_);
  }
  creditsLine_.push_back({run.creditsAfter, spinBet_});
}

void PlayStatistics::RecordBorrowing(int64_t change) {
  for (PlayCounters* c : {&session_, &allTime_}) {
    if (change > 0) c->borrowed += change;
    if (change < 0) c->paidBack -= change;
  }
}

}  // namespace zorvani
