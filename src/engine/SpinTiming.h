#pragma once
// The timeline of one reel run: a step at least every 25 ms; reel k (1..9) rolls until step
// 6(k-1)+20, stops at 6(k-1)+21 and settles in the eight steps after; the run ends after step 76.

#include <cstdint>

namespace zorvani {

inline constexpr uint32_t kStepIntervalMs = 25;
inline constexpr int kLastStep = 76;
inline constexpr int kStepsBetweenReels = 6;
inline constexpr int kStopStepOfFirstReel = 21;
inline constexpr int kSettleFrames = 8;
inline constexpr int kStopRequestedStep = 1000;  // puts every reel past its last settle frame
inline constexpr int kRollAdvanceDesign = 61;    // design pixels the blur moves per step
inline constexpr uint32_t kCountUpPauseMs = 75;

constexpr int StopStep(int reel) {
  return kStepsBetweenReels * (reel - 1) + kStopStepOfFirstReel;
}

static_assert(StopStep(1) == 21 && StopStep(9) == 69);
static_assert(StopStep(9) + kSettleFrames == 77,
              "reel 9's last settle frame falls to the final redraw");
static_assert(StopStep(1) + kSettleFrames < kStopRequestedStep - kStepsBetweenReels * 8);

// The count-up pays big wins in big steps so a win of any size is counted in a few seconds.
constexpr int32_t CountUpStep(int32_t remaining) {
  if (remaining >= 1000) return 100;
  if (remaining >= 500) return 50;
  if (remaining >= 100) return 10;
  if (remaining >= 25) return 5;
  if (remaining >= 10) return 2;
  return 1;
}

}  // namespace zorvani
