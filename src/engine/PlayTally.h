#pragma once
// The tally of play kept from the reports of settled reel runs: what the statistics keep for the
// player and what the simulator measures, counted the one way.

#include <cstdint>

#include "RunReport.h"
#include "Saturating.h"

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
  // Both tallies' play together: the counts summed, the biggest win the larger.
  void Add(const PlayCounters& other);
  bool operator==(const PlayCounters&) const = default;
};

class PlayTally {
 public:
  explicit PlayTally(const PlayCounters& start = {}) : counters_(start) {}

  // Every settled reel run, in order.
  void Record(const RunReport& run);
  // A change of the borrowed amount made by the player: positive borrowed, negative paid back.
  void RecordBorrowing(int64_t change);
  // A batch of Bar Rolls started outside a reel run (the version box's gift).
  void RecordBarRollsStarted() { SaturatingAdd(counters_.barRollsStarted, 1); }
  // The counters start again from nothing; a spin being settled is still counted whole when it
  // ends.
  void ClearCounters() { counters_ = {}; }

  const PlayCounters& Counters() const { return counters_; }

 private:
  PlayCounters counters_;
  int64_t spinWin_ = 0;  // of the spin being settled
};

}  // namespace zorvani
