#pragma once
// What one settled reel run won and set going, for anything that keeps score of play (the
// statistics, the simulator). Amounts are in credits at the run's bet.

#include <cstdint>

#include "ReelStrips.h"

namespace zorvani {

struct RunReport {
  StripSet set = StripSet::Base;  // the strips the run was played on
  int32_t bet = 0;                // the paid spin's bet, the same for its free re-spins
  int64_t lineWin = 0;            // all eight lines
  int64_t screenWin = 0;          // the sevens bonus and the all-fruit pay
  int32_t bellPoolPaid = 0;       // the Bell Pool paid out by this run, 0 when it was not
  int32_t cherryRollsAwarded = 0;
  int32_t barRollsAwarded = 0;
  bool paidRun = false;      // the run the bet was paid for, not a free re-spin
  bool lastRun = false;      // nothing more is owed: the spin ends after this run
  int32_t creditsAfter = 0;  // the credits once this run's win is counted in

  int64_t Won() const { return lineWin + screenWin + bellPoolPaid; }
};

}  // namespace zorvani
