#pragma once
// A whole engine on fakes: game state, call log, fake cabinet, sounds, messages and clock.
// The log is stamped with the fake clock when `stamped` is true.

#include <functional>
#include <vector>

#include "CallLog.h"
#include "FakeCabinet.h"
#include "FakeEventPump.h"
#include "FakeMessages.h"
#include "FakeSounds.h"
#include "GameState.h"
#include "SlotMachine.h"

namespace zorvani::fakes {

// The window a reel run will show, drawing from `random` as a run does (offset, then stop, per
// reel), so that tests can pick seeds with a wanted outcome.
ReelWindowSymbols NextRunReelWindow(Random& random, StripSet set, int blurStripHeight = 912);

// The first seed from `from` whose reel runs, on the given strip sets in turn, satisfy `wanted`.
uint32_t FindSeed(const std::vector<StripSet>& runs,
                  const std::function<bool(const std::vector<ReelWindowSymbols>&)>& wanted,
                  uint32_t from = 1);

struct EngineHarness {
  explicit EngineHarness(uint32_t seed = 12345, bool stamped = false)
      : cabinet(log),
        sounds(log),
        messages(log),
        machine(state, EnginePorts{cabinet, sounds, pump, messages}, Random(seed)) {
    if (stamped) log.StampWith([this] { return pump.Now(); });
    state.Spinning = false;  // past the start-up tick
  }

  // Reels showing `window` (reading order) on the given strip set, without running them.
  void ShowReelWindow(const ReelWindowSymbols& window, StripSet set = StripSet::Base);

  GameState state;
  CallLog log;
  FakeCabinet cabinet;
  FakeSounds sounds;
  FakeMessages messages;
  FakeEventPump pump;
  SlotMachine machine;
};

}  // namespace zorvani::fakes
