/*
 * Feeds every settled run and every borrowing change to two tallies alike, the session's and the
 * all-time one, and builds the session's credits line beside them. Reset clears both and restarts
 * the session at the given credits.
 */
#include "PlayStatistics.h"

#include "Saturating.h"

namespace zorvani {

void PlayStatistics::StartSession(int32_t credits) {
  sessionStarted_ = true;
  startCredits_ = credits;
}

void PlayStatistics::Reset(int32_t credits) {
  session_.ClearCounters();
  allTime_.ClearCounters();
  creditsLine_.clear();
  StartSession(credits);
}

void PlayStatistics::Record(const RunReport& run) {
  session_.Record(run);
  allTime_.Record(run);
  if (run.paidRun) {
    // The credits before the first spin: its bet taken back, its win not yet counted.
    if (!sessionStarted_) {
      StartSession(ClampToInt32(int64_t{run.creditsAfter} - run.Won() + run.bet));
    }
    // Free re-spins keep the paid run's bet, so the point added at the spin's last run carries
    // that bet.
    spinBet_ = run.bet;
  }
  if (run.lastRun) creditsLine_.push_back({run.creditsAfter, spinBet_});
}

void PlayStatistics::RecordBorrowing(int64_t change) {
  session_.RecordBorrowing(change);
  allTime_.RecordBorrowing(change);
}

void PlayStatistics::RecordBarRollsStarted() {
  session_.RecordBarRollsStarted();
  allTime_.RecordBarRollsStarted();
}

}  // namespace zorvani
