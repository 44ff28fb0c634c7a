#pragma once
// The arithmetic of one settlement, free of any side effect: from the nine symbols of the window
// and the bet, what each line pays, which cells take part, the screen pays and how the feature
// counters move. The settlement applies it to the game; the payoff chart and simulations use it
// as it is.

#include <array>
#include <cstdint>

#include "GameState.h"
#include "Paylines.h"
#include "Paytable.h"
#include "Symbols.h"

namespace zorvani {

// Window cell n (reading order) shows reel n + 1.
using WindowSymbols = std::array<SymbolId, kReelCount>;

struct LineResult {
  int32_t win = 0;                       // coins of the line times the row's multiplier
  int cellCount = 3;                     // cells that take part in the win, from the line's first
  LineEffect effect = LineEffect::None;  // done even when the line is not played
};

struct WindowEvaluation {
  int32_t CoinsPerLine = 0;
  int32_t LinesPlayed = 0;
  int32_t CoinsIn = 0;  // multiplier of the screen pays
  std::array<LineResult, kLineCount> Lines{};
  int SevenCount = 0;
  bool AllFruit = false;
  int32_t SevensBonus = 0;    // screen bonus for three or more sevens
  int32_t AllFruitBonus = 0;  // screen pay for a window of nothing but fruit
  int32_t BonusPoolFeed = 0;  // SevenCount x CoinsPerLine, added to the Bell Pool
  int32_t CherriesTaken = 0;
  int32_t BellsTaken = 0;
  int32_t BarRollsAwarded = 0;

  int64_t LineTotal() const;
  int64_t ScreenTotal() const { return int64_t{SevensBonus} + AllFruitBonus; }
};

// Coins per line is bet div 8 and lines played is bet div coins per line, as the settlement sets
// them; bet must be at least 8.
WindowEvaluation EvaluateWindow(const WindowSymbols& window, int32_t bet);

}  // namespace zorvani
