#pragma once
// What one set of nine reels pays and moves, found by exact enumeration rather than by playing.
// Each reel's positions are grouped by symbol (a strip of 30 holding 9 symbols is 9 outcomes,
// each weighted by its count). Expected line and screen pays then follow line by line and cell by
// cell; a countdown moved by a single symbol needs only the 2^9 patterns of that symbol; and the
// share of paying reel windows is a walk over the grouped reel windows that stops at the first
// paying line.

#include <array>
#include <cstdint>
#include <vector>

#include "GameState.h"
#include "Paylines.h"
#include "ReelStrips.h"
#include "ReelWindowEvaluation.h"
#include "Symbols.h"

namespace zorvani {

// Each reel's strip positions in order; any length of at least one.
using ReelSymbols = std::array<std::vector<SymbolId>, kReelCount>;

// The positions of the strips the game plays a strip set with.
ReelSymbols ReelsOf(StripSet set);

struct ReelSetOutcomes {
  std::array<double, kLineCount> lineMultiplier{};  // each line's expected multiplier
  double sevensMultiplier = 0;    // expected multiplier of the sevens screen bonus
  double allFruitMultiplier = 0;  // expected multiplier of the all-fruit pay
  double sevens = 0;              // expected sevens in the reel window
  double barRollsAwarded = 0;     // expected Bar Rolls owed by one reel window
  // Probability that one reel window takes 0, 1, 2, ... from each countdown.
  std::vector<double> cherriesTaken;
  std::vector<double> bellsTaken;

  // Expected coins one reel window wins at this stake: lines and screen pays.
  double ExpectedWin(const LineStake& stake) const;
  double ExpectedLineWin(const LineStake& stake) const;
  double ExpectedScreenWin(const LineStake& stake) const;
};

// Throws std::invalid_argument for an empty reel, and std::domain_error when a countdown moves
// by more than one symbol's presence (the pattern enumeration would not be exact).
ReelSetOutcomes AnalyseReelSet(const ReelSymbols& reels);

// The share of all reel windows that win anything (a paying played line or a screen pay).
double PayingShare(const ReelSymbols& reels, const LineStake& stake);

}  // namespace zorvani
