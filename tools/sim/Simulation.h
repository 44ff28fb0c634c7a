#pragma once
// Paid spins played through the game's own spin cycle on do-nothing ports, without animation or
// count-up pauses, on as many threads as asked; each thread plays its own game with its own seed.

#include <atomic>
#include <cstdint>
#include <vector>

#include "PlayTally.h"
#include "SimOptions.h"

namespace zorvani::sim {

struct Interval {
  double low = 0;
  double high = 0;
  bool Contains(double x) const { return low <= x && x <= high; }
};

struct SimTotals {
  int32_t bet = 0;
  PlayCounters counters;  // the game's own tally of the paid spins and their free re-spins
  // Return of each complete batch of consecutive paid spins: their spread gives the confidence
  // interval without assuming spins are independent (the countdowns link neighbouring spins).
  std::vector<double> batchReturns;

  void Add(const SimTotals& other);
  // Interval for the long-run return at the two-sided normal quantile z (2.576 for 99 %).
  Interval ReturnInterval(double z) const;
};

inline constexpr double kZ99 = 2.5758293035489;
inline constexpr double kZ999 = 3.2905267314919;

// `done` counts finished paid spins as the threads go, for a progress bar.
SimTotals Simulate(const SimOptions& options, std::atomic<int64_t>* done = nullptr);

}  // namespace zorvani::sim
