#pragma once
// The arithmetic of one settlement, free of any side effect: from the nine symbols of the reel
// window and the bet, what each line pays, which cells take part, the screen pays and how the
// feature counters move. The settlement applies it to the game; the payoff chart and simulations
// use it as it is.

#include <array>
#include <cstdint>

#include "GameState.h"
#include "Paylines.h"
#include "Paytable.h"
#include "Symbols.h"

namespace zorvani {

// How one line's effect moves the feature counters.
struct CounterMoves {
  int32_t cherriesTaken = 0;
  int32_t bellsTaken = 0;
  int32_t barRollsAwarded = 0;
};

// Indexed by the effect: a table lookup rather than a switch, since the effect of a random line
// is unpredictable.
inline constexpr std::array<CounterMoves, 5> kCounterMoves = {{
    {0, 0, 0},                  // None
    {3, 0, 0},                  // TakeThreeCherries
    {1, 0, 0},                  // TakeOneCherry
    {0, 1, 0},                  // TakeOneBell
    {0, 0, kBarRollsPerAward},  // AwardBarRolls
}};

constexpr const CounterMoves& MovesOf(LineEffect effect) {
  return kCounterMoves[static_cast<size_t>(effect)];
}
static_assert(MovesOf(LineEffect::TakeThreeCherries).cherriesTaken == 3 &&
              MovesOf(LineEffect::TakeOneCherry).cherriesTaken == 1 &&
              MovesOf(LineEffect::TakeOneBell).bellsTaken == 1 &&
              MovesOf(LineEffect::AwardBarRolls).barRollsAwarded == kBarRollsPerAward);

// Reel-window cell n (reading order) shows reel n + 1.
using ReelWindowSymbols = std::array<SymbolId, kReelCount>;

struct LineResult {
  int32_t win = 0;                       // coins of the line times the row's multiplier
  uint8_t cellCount = 3;                 // cells that take part in the win, from the line's first
  LineEffect effect = LineEffect::None;  // done even when the line is not played
};

struct ReelWindowEvaluation {
  int32_t CoinsPerLine = 0;
  int32_t LinesPlayed = 0;
  int32_t CoinsIn = 0;  // multiplier of the screen pays
  std::array<LineResult, kLineCount> Lines{};
  int SevenCount = 0;
  bool AllFruit = false;
  int32_t SevensBonus = 0;    // screen bonus for three or more sevens
  int32_t AllFruitBonus = 0;  // screen pay for a reel window of nothing but fruit
  int32_t BonusPoolFeed = 0;  // SevenCount x CoinsPerLine, added to the Bell Pool
  // What the reel window does to the feature counters, summed over all eight lines, played or not.
  // The settlement moves the game's counters by exactly these amounts.
  int32_t CherriesTaken = 0;
  int32_t BellsTaken = 0;
  int32_t BarRollsAwarded = 0;

  int64_t LineTotal() const;
  int64_t ScreenTotal() const { return int64_t{SevensBonus} + AllFruitBonus; }
};

// How a bet is spread over the lines: coins per line is bet div 8, lines played is bet div coins
// per line, and the screen pays multiply the coins in.
struct LineStake {
  int32_t CoinsPerLine = 0;
  int32_t LinesPlayed = 0;
  int32_t CoinsIn = 0;

  // Coins on line `line` (0-based): lines past the played ones carry none.
  int32_t CoinsOn(int line) const { return line + 1 <= LinesPlayed ? CoinsPerLine : 0; }
};
LineStake StakeOf(int32_t bet);

// Coins per line is bet div 8 and lines played is bet div coins per line, as the settlement sets
// them; bet must be at least 8.
ReelWindowEvaluation EvaluateReelWindow(const ReelWindowSymbols& reelWindow, int32_t bet);

}  // namespace zorvani
