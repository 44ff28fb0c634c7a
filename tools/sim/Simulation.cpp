/*
 * Plays paid spins through SlotMachine on one game per thread and merges what they counted.
 * Simulate splits the spins and seeds; each worker runs PlayPaidSpins, which reads every win from
 * the PlayTally fed by the machine's run listener and records the return of each complete batch.
 * The parts are added in thread order, and ReturnInterval turns the spread of the batch returns
 * into an interval.
 */
#include "Simulation.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "NullPorts.h"
#include "SlotMachine.h"

namespace zorvani::sim {
namespace {

constexpr int64_t kLongestBatch = 10'000;
constexpr int32_t kBankroll = 1'000'000'000;

SimTotals PlayPaidSpins(int32_t bet, int64_t spins, uint32_t seed, std::atomic<int64_t>* done) {
  headless::NullCabinet cabinet;
  headless::NullSounds sounds;
  headless::JumpingClock clock;
  headless::NullMessages messages;
  GameState game;
  ResetToNewGame(game);
  game.Spinning = false;
  game.LastBet = bet;
  SlotMachine machine(game, EnginePorts{cabinet, sounds, clock, messages}, Random(seed));
  machine.FinishSpinQuickly();

  PlayTally tally;
  machine.SetRunListener([&tally](const RunReport& run) { tally.Record(run); });

  SimTotals totals;
  // A hundredth of the spins, held between 1 and 10,000: 1,000,000 spins give batches of 10,000,
  // 20,000 give 200, and 50 give 1.
  const int64_t batch = std::clamp<int64_t>(spins / 100, 1, kLongestBatch);
  int64_t batchWon = 0, inBatch = 0;
  for (int64_t spin = 0; spin < spins; ++spin) {
    // The credits only have to cover the bet; what is won is counted from the runs.
    if (game.Credits < bet || game.Credits > 2 * kBankroll) game.Credits = kBankroll;
    const int64_t wonBefore = tally.Counters().coinsWon;
    machine.PlaySpin();
    batchWon += tally.Counters().coinsWon - wonBefore;
    if (++inBatch == batch) {
      totals.batchReturns.push_back(static_cast<double>(batchWon) /
                                    static_cast<double>(batch * bet));
      if (done) done->fetch_add(batch, std::memory_order_relaxed);
      batchWon = inBatch = 0;
    }
  }
  // Spins left after the last full batch count toward progress but make no batch return.
  if (done) done->fetch_add(inBatch, std::memory_order_relaxed);
  totals.bet = bet;
  totals.counters = tally.Counters();
  return totals;
}

}  // namespace

void SimTotals::Add(const SimTotals& o) {
  bet = o.bet;
  counters.Add(o.counters);
  batchReturns.insert(batchReturns.end(), o.batchReturns.begin(), o.batchReturns.end());
}

// The centre is the return over all spins; the half-width is z times the sample deviation of the
// batch returns over the square root of n. With fewer than two batches the interval is unbounded,
// so Contains holds for any finite rate.
Interval SimTotals::ReturnInterval(double z) const {
  const double centre = counters.Return();
  const size_t n = batchReturns.size();
  if (n < 2) return {-INFINITY, INFINITY};
  double mean = 0;
  for (double r : batchReturns) mean += r;
  mean /= static_cast<double>(n);
  double squares = 0;
  for (double r : batchReturns) squares += (r - mean) * (r - mean);
  const double spread = std::sqrt(squares / static_cast<double>(n - 1) / static_cast<double>(n));
  return {centre - z * spread, centre + z * spread};
}

SimTotals Simulate(const SimOptions& options, std::atomic<int64_t>* done) {
  const int threads = std::max(1, options.threads);
  std::vector<SimTotals> parts(static_cast<size_t>(threads));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    // Spins are split as evenly as possible, the first threads taking one extra: 5 spins on 2
    // threads give 3 and 2.
    const int64_t spins = options.spins / threads + (t < options.spins % threads ? 1 : 0);
    // Far-apart seeds for the threads; the first plays the seed asked for.
    const uint32_t seed = options.seed + static_cast<uint32_t>(t) * 0x9E3779B9u;
    // Each worker writes only its own slot of parts, and options stays alive because every worker
    // is joined before Simulate returns.
    workers.emplace_back([&parts, &options, t, spins, seed, done] {
      parts[static_cast<size_t>(t)] = PlayPaidSpins(options.bet, spins, seed, done);
    });
  }
  for (std::thread& worker : workers) worker.join();
  SimTotals totals;
  totals.bet = options.bet;
  for (const SimTotals& part : parts) totals.Add(part);
  return totals;
}

}  // namespace zorvani::sim
