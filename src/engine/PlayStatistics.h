#pragma once
// What has been played and won, kept from the reports of the settled reel runs: the counters of
// this session and of all time side by side, and this session's credits after every spin.

#include <cstdint>
#include <vector>

#include "RunReport.h"

namespace zorvani {

struct PlayCounters {
  int64_t paidSpins = 0;
  int64_t freeRespins = 0;
  int64_t coinsBet = 0;  // credits paid for spins; free re-spins cost nothing
  int64_t coinsWon = 0;
  int64_t hits = 0;        // paid spins that won anything, their free re-spins included
  int64_t biggestWin = 0;  // of one paid spin with its free re-spins
  int64_t lineWin = 0;     // lines of paid runs
  int64_t screenWin = 0;   // screen pays of paid runs
  int64_t cherryRollsStarted = 0;
  int64_t cherryRollsWin = 0;
  int64_t barRollsStarted = 0;  // lines of three TripleSeven, each owing a batch of Bar Rolls
  int64_t barRollsWin = 0;
  int64_t bellPoolsWon = 0;
  int64_t bellPoolWin = 0;
  int64_t borrowed = 0;
  int64_t paidBack = 0;

  double Return() const;        // coins won per coin bet, 0 before any bet
  double HitFrequency() const;  // share of paid spins that won, 0 before any
  bool operator==(const PlayCounters&) const = default;
};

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
  // Both columns and the credits line start again from nothing.
  void Reset(int32_t credits);
  // The credits the session's line starts from (the credits at the session's first spin when
  // never set).
  void StartSession(int32_t credits);

  const PlayCounters& Session() const { return session_; }
  const PlayCounters& AllTime() const { return allTime_; }
  int32_t SessionStartCredits() const { return startCredits_; }
  const std::vector<SpinPoint>& CreditsLine() const { return creditsLine_; }

 private:
  PlayCounters session_;
  PlayCounters allTime_;
  bool sessionStarted_ = false;
  int32_t startCredits_ = 0;
  std::vector<SpinPoint> creditsLine_;
  int64_t spinWin_ = 0;  // of the spin being settled
  int32_t spinBet_ = 0;
};

}  // namespace zorvani
