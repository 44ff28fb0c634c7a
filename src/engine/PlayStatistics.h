#pragma once
// What has been played and won, kept from the reports of the settled reel runs: the tallies of
// this session and of all time side by side, and this session's credits after every spin.

#include <cstdint>
#include <vector>

#include "PlayTally.h"
#include "RunReport.h"

namespace zorvani {

// One point of the session's credits line: the credits after a spin and that spin's bet.
struct SpinPoint {
  int32_t credits = 0;
  int32_t bet = 0;
};

class PlayStatistics {
 public:
  // The all-time counters as saved with the game.
  explicit PlayStatistics(const PlayCounters& allTime = {}) : allTime_(allTime) {}

  // Every settled reel run, in order.
  void Record(const RunReport& run);
  // A change of the borrowed amount made by the player: positive borrowed, negative paid back.
  void RecordBorrowing(int64_t change);
  // A batch of Bar Rolls started outside a reel run (the version box's gift).
  void RecordBarRollsStarted();
  // Both columns and the credits line start again from nothing.
  void Reset(int32_t credits);
  // The credits the session's line starts from (the credits at the session's first spin when
  // never set).
  void StartSession(int32_t credits);

  const PlayCounters& Session() const { return session_.Counters(); }
  const PlayCounters& AllTime() const { return allTime_.Counters(); }
  int32_t SessionStartCredits() const { return startCredits_; }
  const std::vector<SpinPoint>& CreditsLine() const { return creditsLine_; }

 private:
  PlayTally session_;
  PlayTally allTime_;
  bool sessionStarted_ = false;
  int32_t startCredits_ = 0;
  std::vector<SpinPoint> creditsLine_;
  int32_t spinBet_ = 0;  // of the spin being settled
};

}  // namespace zorvani
