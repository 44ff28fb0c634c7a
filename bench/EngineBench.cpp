// Speed of the pure window evaluation, of the exact return and of whole paid spins (with their free
// re-spins) run through ports that do nothing and a clock that jumps straight to each deadline.

#include <benchmark/benchmark.h>

#include <vector>

#include "ExactReturn.h"
#include "NullPorts.h"
#include "SlotMachine.h"

namespace zorvani {
namespace {

using namespace headless;

void BM_EvaluateReelWindow(benchmark::State& state) {
  // A pool of random base-game windows, evaluated round-robin.
  Random random(99);
  const ActiveStrips strips = BuildActiveStrips(StripSet::Base);
  std::vector<ReelWindowSymbols> windows(4096);
  for (auto& window : windows) {
    for (int reel = 0; reel < kReelCount; ++reel) window[reel] = strips[reel][random.Next(30)];
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateReelWindow(windows[i], 8 * static_cast<int32_t>(1 + (i & 7))));
    i = (i + 1) & 4095;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateReelWindow);

void BM_WholePaidSpin(benchmark::State& state) {
  NullCabinet cabinet;
  NullSounds sounds;
  JumpingClock clock;
  NullMessages messages;
  GameState game;
  game.Spinning = false;
  SlotMachine machine(game, EnginePorts{cabinet, sounds, clock, messages}, Random(2026));
  int64_t runs = 0;
  for (auto _ : state) {
    // Keep the bankroll topped up so every iteration is a paid spin.
    if (game.Credits < 64) game.Credits = 1'000'000;
    const int32_t spinsBefore = game.Spins;
    machine.PlaySpin();
    runs += game.Spins - spinsBefore;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["reel_runs_per_spin"] =
      benchmark::Counter(static_cast<double>(runs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholePaidSpin);

// The whole exact computation for every bet the controls allow, as the game does it once.
void BM_ExactReturnAllBets(benchmark::State& state) {
  const MachineReels reels = GameReels();
  const std::vector<int32_t> bets = AllowedBets();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeExactFigures(reels, bets));
}
BENCHMARK(BM_ExactReturnAllBets)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zorvani

BENCHMARK_MAIN();
