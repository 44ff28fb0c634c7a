#pragma once
// The blinking of the paying lines after a settlement. The settlement marks the lines; the
// cabinet's 300 ms flash timer calls FlashTick, which blinks one winning line for 11 ticks
// between its symbols and plain boxes, then moves on to the next winning line, round and round.

#include <array>

#include "Cabinet.h"
#include "Paylines.h"

namespace zorvani {

inline constexpr int kFlashTicksPerLine = 10;  // a line keeps the flash while the count is <= 10
// The flash timer's period: each tick turns a line's symbols on or off, so a flash (off and on
// again) takes two ticks.
inline constexpr int kFlashIntervalMs = 300;
// Flashing faster than three times a second can set off seizures in people with photosensitive
// epilepsy.
static_assert(2 * kFlashIntervalMs * 3 >= 1000, "the lines flash at most three times a second");

struct LineFlashState {
  std::array<bool, kLineCount> WinningLines{};
  std::array<int, kLineCount> LineCellCount{3, 3, 3, 3, 3, 3, 3, 3};
  int FlashLine = -1;  // payline 1..8 now flashing, or -1
  bool FlashPhase = false;
  int FlashTicks = 0;
};

// Draws the first LineCellCount cells of payline `line` (1..8) with their symbols or as boxes.
void HighlightLine(const LineFlashState& flash, int line, bool showSymbols, Cabinet& cabinet);

// One tick of the flash timer.
void FlashTick(LineFlashState& flash, Cabinet& cabinet);

}  // namespace zorvani
