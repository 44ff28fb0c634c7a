/*
 * Turns a window of symbols and a bet into the full settlement arithmetic, with no state of its
 * own. The bet first fixes coins per line, lines played and coins in. Each payline is then matched
 * through MatchLine; its win is scaled by the line's coins, and its effect is tallied into the
 * feature counters. Last come the screen pays, scaled by coins in. Every product is formed in 64
 * bits and passed through ClampToInt32, so no field wraps.
 */
#include "WindowEvaluation.h"

#include "Saturating.h"

namespace zorvani {

// Summed in 64 bits, so adding several wins that are each near the int32 limit cannot wrap.
int64_t WindowEvaluation::LineTotal() const {
  int64_t total = 0;
  for (const LineResult& line : Lines) total += line.win;
  return total;
}

WindowEvaluation EvaluateWindow(const WindowSymbols& window, int32_t bet) {
  WindowEvaluation result;
  // Integer division drops any remainder: bet 17 gives 2 coins per line, 8 lines and 16 coins in.
  result.CoinsPerLine = bet / 8;
  // Below a bet of 8 the coins per line are 0, and this guard avoids dividing by zero; lines
  // played and coins in are then 0 too.
  result.LinesPlayed = result.CoinsPerLine > 0 ? bet / result.CoinsPerLine : 0;
  result.CoinsIn = ClampToInt32(int64_t{result.CoinsPerLine} * result.LinesPlayed);

  // Branch-free: random windows make these tests unpredictable.
  bool allFruit = true;
  for (SymbolId symbol : window) {
    result.SevenCount += symbol == SymbolId::Seven ? 1 : 0;
    allFruit &= IsFruit(symbol);
  }
  result.AllFruit = allFruit;

  for (int line = 0; line < kLineCount; ++line) {
    const LineCells& cells = kPaylineCells[line];
    const LineMatch match = MatchLine(window[cells[0]], window[cells[1]], window[cells[2]]);
    // Line indices start at 0, so line n counts as played when n + 1 does not exceed LinesPlayed;
    // an unplayed line gets 0 coins and so wins 0.
    const int32_t coins = line + 1 <= result.LinesPlayed ? result.CoinsPerLine : 0;
    LineResult& out = result.Lines[line];
    out.win = ClampToInt32(int64_t{coins} * match.multiplier);
    out.cellCount = match.cellCount;
    out.effect = match.effect;
    // Counted from the match alone, so an unplayed line still moves the cherry, bell and bar-roll
    // counters.
    switch (match.effect) {
      case LineEffect::TakeThreeCherries:
        result.CherriesTaken += 3;
        break;
      case LineEffect::TakeOneCherry:
        result.CherriesTaken += 1;
        break;
      case LineEffect::TakeOneBell:
        result.BellsTaken += 1;
        break;
      case LineEffect::AwardBarRolls:
        result.BarRollsAwarded += kBarRollsPerAward;
        break;
      case LineEffect::None:
        break;
    }
  }

  result.BonusPoolFeed = ClampToInt32(int64_t{result.SevenCount} * result.CoinsPerLine);
  // SevenCount runs from 0 to the window size, so the multiplier table needs an entry for each of
  // those counts.
  result.SevensBonus =
      ClampToInt32(int64_t{kSevensScreenMultiplier[result.SevenCount]} * result.CoinsIn);
  result.AllFruitBonus = allFruit ? ClampToInt32(int64_t{kAllFruitMultiplier} * result.CoinsIn) : 0;
  return result;
}

}  // namespace zorvani
