// The reel run against the fake cabinet and clock: which reel draws what at which step, and how a
// stop request cuts the animation short without changing the outcome.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "SpinTiming.h"

namespace zorvani {
namespace {

using fakes::CallLog;
using fakes::EngineHarness;

constexpr uint32_t kSeed = 4242;

std::string At(uint32_t t, const std::string& call) {
  return "@" + std::to_string(t) + " " + call;
}

std::vector<std::string> CallsAt(const CallLog& log, uint32_t t) {
  std::vector<std::string> out;
  const std::string prefix = "@" + std::to_string(t) + " ";
  for (const auto& line : log.Lines()) {
    if (line.starts_with(prefix)) out.emplace_back(CallLog::Call(line));
  }
  return out;
}

// The step a call happened at, from its stamp; the run's first step is due 25 ms after `t0`.
int StepOf(const std::string& line, uint32_t t0) {
  return static_cast<int>((std::stoul(line.substr(1)) - t0) / kStepIntervalMs);
}

TEST(SpinTimelineTest, ReelsRollStopAndSettleOnTheirSteps) {
  EngineHarness h(kSeed, /*stamped=*/true);
  const uint32_t t0 = h.pump.Now();
  h.machine.PlaySpin();

  Random draws(kSeed);
  for (int reel = 0; reel < kReelCount; ++reel) {
    const std::string id = std::to_string(reel);
    // Rolling from step 1 to the step before its stop, the blur moving 61 px a step, wrapping.
    const auto rolls = h.log.Matching("DrawSpinningReel " + id + " ");
    int offset = static_cast<int>(draws.Next(912));
    draws.Next(30);
    ASSERT_EQ(rolls.size(), static_cast<size_t>(20 + 6 * reel)) << "reel " << reel + 1;
    for (uint32_t i = 0; i < rolls.size(); ++i) {
      EXPECT_EQ(rolls[i],
                At(t0 + 25 * (i + 1), "DrawSpinningReel " + id + " " + std::to_string(offset)));
      offset = offset - 61 < 0 ? offset - 61 + 912 : offset - 61;
    }
    // Its stop: the stop sound, then the stopped symbol.
    const uint32_t stopTime = t0 + 25 * StopStep(reel + 1);
    const auto atStop = CallsAt(h.log, stopTime);
    const auto stopCall = std::find(atStop.begin(), atStop.end(), "DrawReelCell " + id);
    ASSERT_NE(stopCall, atStop.end()) << "reel " << reel + 1;
    EXPECT_EQ(*(stopCall - 1), "PlayReelStopSound");
    // Eight settle frames on the following steps; reel 9's eighth would fall on step 77.
    const auto settles = h.log.Matching("DrawSettleStep " + id + " ");
    const uint32_t frames = reel == 8 ? 7 : 8;
    ASSERT_EQ(settles.size(), frames);
    for (uint32_t f = 1; f <= frames; ++f) {
      EXPECT_EQ(settles[f - 1],
                At(stopTime + 25 * f, "DrawSettleStep " + id + " " + std::to_string(f)));
    }
  }
  EXPECT_EQ(h.log.Count("PlayReelStopSound"), 9);

  // After step 76 at once: every reel redrawn and its settle buffer released, STOP unlit.
  std::vector<std::string> finalRedraw;
  for (int reel = 0; reel < kReelCount; ++reel) {
    finalRedraw.push_back("DrawReelCell " + std::to_string(reel));
    finalRedraw.push_back("ReleaseSettleBuffer " + std::to_string(reel));
  }
  finalRedraw.push_back("DrawButton T unlit");
  const auto endOfRun =
      std::find(h.log.Lines().begin(), h.log.Lines().end(), At(t0 + 1900, "DrawButton T unlit"));
  ASSERT_NE(endOfRun, h.log.Lines().end());
  std::vector<std::string> tail(endOfRun - static_cast<long>(finalRedraw.size()) + 1, endOfRun + 1);
  for (auto& line : tail) line = std::string(CallLog::Call(line));
  EXPECT_EQ(tail, finalRedraw);
}

TEST(SpinTimelineTest, SpinStartsWithBetButtonsAndStripsInOrder) {
  EngineHarness h(kSeed);
  h.machine.PlaySpin();
  const std::vector<std::string> expected = {
      "StartPendingTrack",   "DrawCreditsMeter",   "DrawBetMeter",       "StopLineFlashing",
      "DrawButton M unlit",  "DrawButton S unlit", "DrawButton 1 unlit", "DrawButton T lit",
      "DrawStatusPanel",     "DrawCreditsMeter",   "DrawBetMeter",       "StopLineFlashing",
      "CreateSettleBuffer 0"};
  ASSERT_GE(h.log.Lines().size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(h.log.Lines().begin(),
                                     h.log.Lines().begin() + static_cast<long>(expected.size())),
            expected);
  const std::vector<std::string> end = {"DrawButton M lit", "DrawButton S lit", "DrawButton 1 lit"};
  EXPECT_EQ(std::vector<std::string>(h.log.Lines().end() - 3, h.log.Lines().end()), end);
}

TEST(SpinTimelineTest, EveryFreeReSpinStopsTheFlashingBeforeItsReelsRoll) {
  EngineHarness h(kSeed);
  h.machine.GrantVersionBoxBarRolls();
  h.machine.PlaySpin();
  // Each run's settlement starts the flash timer; the next run must not roll under it.
  bool flashing = false;
  int runs = 0;
  for (const std::string& line : h.log.Lines()) {
    if (line == "StartLineFlashing") flashing = true;
    if (line == "StopLineFlashing") flashing = false;
    if (line == "CreateSettleBuffer 0") {
      ++runs;
      EXPECT_FALSE(flashing) << "run " << runs;
    }
  }
  EXPECT_GE(runs, 7);
  EXPECT_EQ(h.log.Count("StartLineFlashing"), runs);
  EXPECT_TRUE(flashing);  // the last run's lines go on flashing after the spin
}

TEST(SpinTimelineTest, BaseSetUpRestartsACherryCountdownThatHasRunOut) {
  struct Case {
    int32_t cherries;
    int32_t after;
  };
  for (const Case c : {Case{0, 6}, Case{-2, 6}, Case{1, 1}, Case{6, 6}}) {
    SCOPED_TRACE(c.cherries);
    EngineHarness h;
    h.state.Cherries = c.cherries;
    h.state.FreeRollMode = true;
    h.machine.ChooseStripsForNextRun();
    EXPECT_EQ(h.state.Cherries, c.after);
    EXPECT_EQ(h.machine.CurrentStripSet(), StripSet::Base);
    EXPECT_FALSE(h.state.FreeRollMode);
    // The row is redrawn only when the countdown restarts.
    const std::vector<std::string> expected =
        c.cherries <= 0 ? std::vector<std::string>{"DrawCherryRow", "StopLineFlashing"}
                        : std::vector<std::string>{"StopLineFlashing"};
    EXPECT_EQ(h.log.Lines(), expected);
  }
}

struct StopCase {
  const char* name;
  int afterStep;       // the stop arrives 1 ms after this step
  int stopSounds;      // reels that stopped on their own, plus one for the stop
  int lastRolledStep;  // no reel rolls after this step
};

TEST(SpinTimelineTest, StopRequestEndsTheAnimationButNotTheOutcome) {
  const StopCase cases[] = {
      {"before reel 1 stops", 10, 1, 10},
      {"between reels 2 and 3", 30, 3, 30},
      {"on the last step", 75, 10, 68},
  };
  EngineHarness full(kSeed);
  full.machine.PlaySpin();

  for (const StopCase& c : cases) {
    EngineHarness h(kSeed, /*stamped=*/true);
    const uint32_t t0 = h.pump.Now();
    h.pump.At(t0 + 25 * c.afterStep + 1, [&] { h.machine.PressKey(CabinetKey::S); });
    h.machine.PlaySpin();

    EXPECT_EQ(h.log.Count("PlayReelStopSound"), c.stopSounds) << c.name;
    int lastRoll = 0;
    for (const auto& line : h.log.Matching("DrawSpinningReel")) {
      lastRoll = std::max(lastRoll, StepOf(line, t0));
    }
    EXPECT_EQ(lastRoll, c.lastRolledStep) << c.name;
    for (const auto& line : h.log.Matching("DrawSettleStep")) {
      EXPECT_LE(StepOf(line, t0), c.afterStep) << c.name;
    }
    // All nine stopped symbols appear at the moment of the stop.
    const auto atStop = CallsAt(h.log, t0 + 25 * c.afterStep + 1);
    EXPECT_EQ(std::count_if(atStop.begin(), atStop.end(),
                            [](const std::string& s) { return s.starts_with("DrawReelCell"); }),
              9)
        << c.name;
    // Same stops, same settlement.
    EXPECT_EQ(h.state.ReelStop, full.state.ReelStop) << c.name;
    EXPECT_EQ(h.state.Credits, full.state.Credits) << c.name;
    EXPECT_EQ(h.state.BonusPool, full.state.BonusPool) << c.name;
  }
}

TEST(SpinTimelineTest, StopWhileIdleDoesNotCarryIntoTheNextRun) {
  EngineHarness h(kSeed);
  h.machine.PressKey(CabinetKey::S);
  EXPECT_TRUE(h.state.StopRequested);
  h.machine.PlaySpin();
  EXPECT_EQ(h.log.Count("DrawSpinningReel 8 "), 68);
  EXPECT_EQ(h.log.Count("PlayReelStopSound"), 9);
}

TEST(SpinTimelineTest, StopDuringAFreeReSpinEndsOnlyThatRun) {
  EngineHarness h(kSeed, /*stamped=*/true);
  h.machine.GrantVersionBoxBarRolls();
  int runs = 0;
  int stoppedRun = -1;
  // Count runs by their settle-buffer set-up; stop the third run at its 40th step.
  h.pump.OnEveryPump([&] {
    const int started = h.log.Count("CreateSettleBuffer 0");
    if (started != runs) {
      runs = started;
      if (runs == 3) {
        h.pump.At(h.pump.Now() + 25 * 40 - 10, [&] {
          stoppedRun = runs;
          h.machine.PressAt(600, 370);  // inside STOP, which is drawn unlit
        });
      }
    }
  });
  h.machine.PlaySpin();

  EXPECT_EQ(runs, 7);
  EXPECT_EQ(stoppedRun, 3);
  EXPECT_EQ(h.log.Count("DrawButton T lit"), 1);  // not lit again for the free re-spins
  // Six full runs of nine reel stops, and the stopped run: reels 1-4 plus the stop's own sound.
  EXPECT_EQ(h.log.Count("PlayReelStopSound"), 6 * 9 + 4 + 1);
}

}  // namespace
}  // namespace zorvani

namespace zorvani {
namespace {

TEST(SpinTimelineTest, ClosingMidSpinFinishesEveryOwedRunAtOnce) {
  // Seven Bar Rolls owed; the window closes during the first run's animation.
  EngineHarness quick(kSeed);
  quick.machine.GrantVersionBoxBarRolls();
  quick.pump.At(quick.pump.Now() + 25 * 5 + 1, [&] {
    quick.state.StopRequested = true;
    quick.machine.FinishSpinQuickly();
  });
  const uint32_t start = quick.pump.Now();
  quick.machine.PlaySpin();

  EngineHarness full(kSeed);
  full.machine.GrantVersionBoxBarRolls();
  full.machine.PlaySpin();

  ASSERT_GT(full.state.BarRollsWon, 0);  // there was a win to count
  // The same runs and the same money, in a fraction of the time and without the win sound.
  EXPECT_EQ(quick.state.Spins, full.state.Spins);
  EXPECT_EQ(quick.state.Credits, full.state.Credits);
  EXPECT_EQ(quick.state.BarRollsWon, full.state.BarRollsWon);
  EXPECT_EQ(quick.state.TotalBets, full.state.TotalBets);
  EXPECT_EQ(quick.state.ReelStop, full.state.ReelStop);
  EXPECT_LE(quick.pump.Now() - start, 25u * 6);
  EXPECT_EQ(quick.log.Count("PlayWinSound"), 0);
  EXPECT_EQ(quick.log.Count("DrawSpinningReel"), 9 * 5);
  EXPECT_FALSE(quick.machine.SpinInProgress());
}

}  // namespace
}  // namespace zorvani
