#include "ReelWindowEvaluation.h"

#include "Saturating.h"

namespace zorvani {
namespace {

// The counter moves of each effect packed one counter per byte, so that a line adds all three
// at once. Eight lines move a counter by at most 8 x 7, which a byte holds.
constexpr uint32_t Packed(const CounterMoves& moves) {
  return static_cast<uint32_t>(moves.cherriesTaken) | static_cast<uint32_t>(moves.bellsTaken) << 8 |
         static_cast<uint32_t>(moves.barRollsAwarded) << 16;
}

constexpr std::array<uint32_t, kCounterMoves.size()> kPackedMoves = [] {
  std::array<uint32_t, kCounterMoves.size()> packed{};
  for (size_t i = 0; i < packed.size(); ++i) packed[i] = Packed(kCounterMoves[i]);
  return packed;
}();

static_assert(
    [] {
      for (const CounterMoves& m : kCounterMoves) {
        if (m.cherriesTaken * kLineCount > 255 || m.bellsTaken * kLineCount > 255 ||
            m.barRollsAwarded * kLineCount > 255 || m.cherriesTaken < 0 || m.bellsTaken < 0 ||
            m.barRollsAwarded < 0) {
          return false;
        }
      }
      return true;
    }(),
    "eight lines' moves must fit a byte each");

}  // namespace

int64_t ReelWindowEvaluation::LineTotal() const {
  int64_t total = 0;
  for (const LineResult& line : Lines) total += line.win;
  return total;
}

LineStake StakeOf(int32_t bet) {
  LineStake stake;
  stake.CoinsPerLine = bet / 8;
  // bet div coins per line is 8 whenever the bet is a whole number of coins on each line or the
  // remainder is smaller than the coins per line; only odd small bets need the slow division.
  if (stake.CoinsPerLine <= 0) {
    stake.LinesPlayed = 0;
  } else if (stake.CoinsPerLine >= 8 || bet == stake.CoinsPerLine * 8) {
    stake.LinesPlayed = 8;
  } else {
    stake.LinesPlayed = bet / stake.CoinsPerLine;
  }
  stake.CoinsIn = ClampToInt32(int64_t{stake.CoinsPerLine} * stake.LinesPlayed);
  return stake;
}

ReelWindowEvaluation EvaluateReelWindow(const ReelWindowSymbols& reelWindow, int32_t bet) {
  ReelWindowEvaluation result;
  const LineStake stake = StakeOf(bet);
  result.CoinsPerLine = stake.CoinsPerLine;
  result.LinesPlayed = stake.LinesPlayed;
  result.CoinsIn = stake.CoinsIn;

  // Branch-free: random reel windows make these tests unpredictable.
  bool allFruit = true;
  int sevens = 0;
  for (SymbolId symbol : reelWindow) {
    sevens += symbol == SymbolId::Seven ? 1 : 0;
    allFruit &= IsFruit(symbol);
  }
  result.SevenCount = sevens;
  result.AllFruit = allFruit;
  // Below this many coins per line no line pay can leave 32 bits, so the clamp can be skipped.
  const bool plainProducts = stake.CoinsPerLine <= INT32_MAX / INT16_MAX;

  uint32_t moves = 0;
  for (int line = 0; line < kLineCount; ++line) {
    const LineCells& cells = kPaylineCells[line];
    const LineMatch match =
        MatchLine(reelWindow[cells[0]], reelWindow[cells[1]], reelWindow[cells[2]]);
    const int32_t coins = stake.CoinsOn(line);
    LineResult& out = result.Lines[line];
    out.win =
        plainProducts ? coins * match.multiplier : ClampToInt32(int64_t{coins} * match.multiplier);
    out.cellCount = match.cellCount;
    out.effect = match.effect;
    moves += kPackedMoves[static_cast<size_t>(match.effect)];
  }
  result.CherriesTaken = static_cast<int32_t>(moves & 0xFFu);
  result.BellsTaken = static_cast<int32_t>((moves >> 8) & 0xFFu);
  result.BarRollsAwarded = static_cast<int32_t>((moves >> 16) & 0xFFu);

  result.BonusPoolFeed = ClampToInt32(int64_t{result.SevenCount} * result.CoinsPerLine);
  result.SevensBonus =
      ClampToInt32(int64_t{kSevensScreenMultiplier[result.SevenCount]} * result.CoinsIn);
  result.AllFruitBonus = allFruit ? ClampToInt32(int64_t{kAllFruitMultiplier} * result.CoinsIn) : 0;
  return result;
}

}  // namespace zorvani
