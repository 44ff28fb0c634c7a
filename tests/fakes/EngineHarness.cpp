/*
 * Predicts the reel window a run will stop on by replaying that run's random draws, searches seeds
 * for a wanted series of windows, and puts the harness's reels on chosen symbols without running
 * them. NextRunReelWindow and FindSeed give the same results as play only while they draw in the
 * order a run draws. ShowReelWindow sets the counters so that the machine's own
 * ChooseStripsForNextRun picks the strips, then gives back the counters it touched.
 */
#include "EngineHarness.h"

#include <stdexcept>

namespace zorvani::fakes {

ReelWindowSymbols NextRunReelWindow(Random& random, StripSet set, int blurStripHeight) {
  const ActiveStrips strips = BuildActiveStrips(set);
  ReelWindowSymbols window{};
  for (int reel = 0; reel < kReelCount; ++reel) {
    // The blur offset is drawn and discarded so that the next draw, the stop, lines up with the
    // one a real run takes.
    random.Next(static_cast<uint32_t>(blurStripHeight));
    window[reel] = strips[reel][random.Next(kStripLength)];
  }
  return window;
}

uint32_t FindSeed(const std::vector<StripSet>& runs,
                  const std::function<bool(const std::vector<ReelWindowSymbols>&)>& wanted,
                  uint32_t from) {
  // Each seed gets a fresh Random, so every candidate replays the runs from their start; the
  // search gives up after ten million seeds.
  for (uint32_t seed = from; seed < from + 10'000'000; ++seed) {
    Random random(seed);
    std::vector<ReelWindowSymbols> windows;
    for (StripSet set : runs) windows.push_back(NextRunReelWindow(random, set));
    if (wanted(windows)) return seed;
  }
  throw std::runtime_error("no seed gives the wanted reel runs");
}

void EngineHarness::ShowReelWindow(const ReelWindowSymbols& window, StripSet set) {
  // Bring the machine onto the wanted strips the way play does, then leave the counters as found.
  const GameState before = state;
  state.CherryRolls = set == StripSet::CherryRolls ? 1 : 0;
  state.BarRolls = set == StripSet::BarRolls ? 1 : 0;
  // Strip choice can restart the cherry countdown and log calls, so Cherries is restored and the
  // log is cleared below.
  machine.ChooseStripsForNextRun();
  state.CherryRolls = before.CherryRolls;
  state.BarRolls = before.BarRolls;
  state.Cherries = before.Cherries;
  // Any set other than Base counts as a free roll.
  state.FreeRollMode = set != StripSet::Base;
  log.Clear();

  for (int reel = 0; reel < kReelCount; ++reel) {
    const Strip& strip = machine.Strips()[reel];
    int position = 0;
    while (position < kStripLength && strip[position] != window[reel]) ++position;
    if (position == kStripLength) throw std::invalid_argument("symbol not on this reel's strip");
    // ReelStop is one-based, so cell 0 is stored as 1.
    state.ReelStop[reel] = position + 1;
  }
}

}  // namespace zorvani::fakes
