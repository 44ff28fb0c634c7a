/*
 * Works out a reel set's pays exactly from each reel's symbol counts. AnalyseReelSet groups the
 * strips once, then takes each line's expected multiplier and Bar Roll award by weighted
 * enumeration. It builds the sevens bonus from a convolution of per-reel seven shares and the
 * fruit pay from a product of fruit shares. The two countdowns come from TakenDistribution, which
 * first checks that one symbol alone moves each. PayingShare counts the reel windows that pay
 * nothing with MissCounter and subtracts that count from one.
 */
#include "ReelSetOutcomes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace zorvani {
namespace {

// A symbol and the number of strip positions showing it, which is its weight in every sum.
struct Outcome {
  SymbolId symbol;
  uint64_t count;
};

// One reel's distinct symbols with how many positions show each.
using GroupedReel = std::vector<Outcome>;

// An empty reel throws before anything divides by a strip length. A reel of three positions
// showing Seven twice and Lemon once becomes two outcomes weighted 2 and 1.
std::array<GroupedReel, kReelCount> Group(const ReelSymbols& reels) {
  std::array<GroupedReel, kReelCount> grouped;
  for (int reel = 0; reel < kReelCount; ++reel) {
    if (reels[reel].empty()) throw std::invalid_argument("a reel without positions");
    std::array<uint64_t, kSymbolCount> counts{};
    for (SymbolId symbol : reels[reel]) ++counts[static_cast<size_t>(symbol)];
    for (int s = 0; s < kSymbolCount; ++s) {
      if (counts[s] > 0) grouped[reel].push_back({static_cast<SymbolId>(s), counts[s]});
    }
  }
  return grouped;
}

// Both callers group the reels first, so a strip reaching here is never empty. For example, 3
// sevens on a 30-position strip give 0.1.
double Share(const ReelSymbols& reels, int reel, SymbolId symbol) {
  const auto& strip = reels[reel];
  uint64_t count = 0;
  for (SymbolId s : strip) count += s == symbol ? 1 : 0;
  return static_cast<double>(count) / static_cast<double>(strip.size());
}

// Expected value of f(a, b, c) over the three reels of a line.
template <typename F>
double LineExpectation(const std::array<GroupedReel, kReelCount>& reels, const ReelSymbols& strips,
                       const LineCells& cells, F f) {
  // Weights are multiplied and summed as integers, and there is one division at the end; three
  // 30-position reels give 27000 positions.
  int64_t sum = 0;
  for (const Outcome& a : reels[cells[0]]) {
    for (const Outcome& b : reels[cells[1]]) {
      for (const Outcome& c : reels[cells[2]]) {
        sum += static_cast<int64_t>(a.count * b.count * c.count) * f(a.symbol, b.symbol, c.symbol);
      }
    }
  }
  const double positions = static_cast<double>(strips[cells[0]].size()) *
                           static_cast<double>(strips[cells[1]].size()) *
                           static_cast<double>(strips[cells[2]].size());
  return static_cast<double>(sum) / positions;
}

// The one symbol whose presence moves a countdown (none when nothing moves it), checked: every
// line must move the countdown exactly as it would with all other symbols made alike.
template <typename Field>
std::optional<SymbolId> CountdownSymbol(Field field) {
  // The member pointer picks which countdown is being checked.
  auto moves = [&](SymbolId a, SymbolId b, SymbolId c) {
    return MovesOf(MatchLine(a, b, c).effect).*field;
  };
  std::optional<SymbolId> marker;
  for (int s = 0; s < kSymbolCount; ++s) {
    const auto symbol = static_cast<SymbolId>(s);
    // A symbol counts as the marker when three of it on a line move the countdown, and a second
    // such symbol throws.
    if (moves(symbol, symbol, symbol) == 0) continue;
    if (marker) throw std::domain_error("a countdown moved by more than one symbol");
    marker = symbol;
  }
  if (!marker) return marker;
  const SymbolId other = *marker == SymbolId::Seven ? SymbolId::Lemon : SymbolId::Seven;
  auto alike = [&](SymbolId s) { return s == *marker ? s : other; };
  for (int a = 0; a < kSymbolCount; ++a) {
    for (int b = 0; b < kSymbolCount; ++b) {
      for (int c = 0; c < kSymbolCount; ++c) {
        const auto sa = static_cast<SymbolId>(a), sb = static_cast<SymbolId>(b),
                   sc = static_cast<SymbolId>(c);
        // Every triple must move the countdown as its marker/non-marker pattern does; otherwise
        // 512 patterns would not cover every case.
        if (moves(sa, sb, sc) != moves(alike(sa), alike(sb), alike(sc))) {
          throw std::domain_error("a countdown moved by more than one symbol's presence");
        }
      }
    }
  }
  return marker;
}

// Distribution of what one reel window takes from a countdown, over the 2^9 patterns of its symbol;
// each pattern is evaluated as the game evaluates a reel window.
template <typename Field, typename Member>
std::vector<double> TakenDistribution(const ReelSymbols& reels, Field field, Member taken) {
  const std::optional<SymbolId> marker = CountdownSymbol(field);
  // With nothing moving the countdown, it is taken by 0 with certainty.
  if (!marker) return {1.0};
  const SymbolId other = *marker == SymbolId::Seven ? SymbolId::Lemon : SymbolId::Seven;
  std::array<double, kReelCount> share{};
  for (int reel = 0; reel < kReelCount; ++reel) share[reel] = Share(reels, reel, *marker);

  std::vector<double> distribution(1, 0.0);
  // Each bit says whether a reel shows the marker, so 9 reels give 512 patterns. The reels are
  // independent, so a pattern's probability is the product of the per-reel shares.
  for (uint32_t pattern = 0; pattern < (1u << kReelCount); ++pattern) {
    double probability = 1.0;
    ReelWindowSymbols reelWindow{};
    for (int reel = 0; reel < kReelCount; ++reel) {
      const bool shows = (pattern >> reel) & 1u;
      probability *= shows ? share[reel] : 1.0 - share[reel];
      reelWindow[reel] = shows ? *marker : other;
    }
    // Impossible patterns are skipped, so amounts that never occur do not lengthen the vector.
    if (probability == 0.0) continue;
    // Counter moves are summed over all eight lines, played or not, so the bet passed here does
    // not change them.
    const auto amount = static_cast<size_t>(EvaluateReelWindow(reelWindow, kCoinsPerPress).*taken);
    if (amount >= distribution.size()) distribution.resize(amount + 1, 0.0);
    distribution[amount] += probability;
  }
  return distribution;
}

// Walks the grouped reel windows cell by cell in reading order, dropping a branch as soon as a
// completed line pays or the sevens already guarantee a screen pay, and adds up the weight of
// the reel windows that pay nothing.
class MissCounter {
 public:
  // Each line is filed under its highest cell. A line is then tested exactly once, as soon as its
  // last cell is set in reading order.
  MissCounter(const ReelSymbols& reels, const LineStake& stake) : reels_(Group(reels)) {
    for (int line = 0; line < kLineCount; ++line) {
      played_[line] = stake.CoinsOn(line) > 0;
      const LineCells& cells = kPaylineCells[line];
      const int last = std::max({cells[0], cells[1], cells[2]});
      linesEndingAt_[last].push_back(line);
    }
    screenPays_ = stake.CoinsIn > 0;
    // From here on every further seven keeps the screen bonus paying.
    sevensThatPay_ = static_cast<int>(kSevensScreenMultiplier.size());
    while (sevensThatPay_ > 0 && kSevensScreenMultiplier[sevensThatPay_ - 1] > 0) --sevensThatPay_;
  }

  uint64_t Misses() {
    Visit(0, 1, 0, true);
    return misses_;
  }

 private:
  // An unplayed line never pays here, whatever its symbols.
  bool LinePays(int line) const {
    const LineCells& cells = kPaylineCells[line];
    return played_[line] &&
           MatchLine(reelWindow_[cells[0]], reelWindow_[cells[1]], reelWindow_[cells[2]])
                   .multiplier > 0;
  }

  // The weight is the product of the counts chosen for the earlier cells, so each leaf stands for
  // that many reel windows.
  void Visit(int cell, uint64_t weight, int sevens, bool allFruit) {
    for (const Outcome& outcome : reels_[cell]) {
      reelWindow_[cell] = outcome.symbol;
      const int sevensNow = sevens + (outcome.symbol == SymbolId::Seven ? 1 : 0);
      // Sevens only grow from here, and every count at or above this one pays, so no reel window
      // on this branch can miss.
      if (screenPays_ && sevensNow >= sevensThatPay_) continue;
      bool pays = false;
      for (int line : linesEndingAt_[cell]) pays = pays || LinePays(line);
      // Lines ending at earlier cells were already tested on the way down.
      if (pays) continue;
      const bool fruitNow = allFruit && IsFruit(outcome.symbol);
      if (cell + 1 < kReelCount) {
        Visit(cell + 1, weight * outcome.count, sevensNow, fruitNow);
      } else if (!screenPays_ || (kSevensScreenMultiplier[sevensNow] == 0 &&
                                  !(fruitNow && kAllFruitMultiplier > 0))) {
        misses_ += weight * outcome.count;
      }
    }
  }

  std::array<GroupedReel, kReelCount> reels_;
  std::array<bool, kLineCount> played_{};
  std::array<std::vector<int>, kReelCount> linesEndingAt_;
  bool screenPays_ = true;
  int sevensThatPay_ = 0;
  ReelWindowSymbols reelWindow_{};
  uint64_t misses_ = 0;
};

}  // namespace

// The fixed-length strips are copied into vectors, so the analysis takes reels of any length.
ReelSymbols ReelsOf(StripSet set) {
  ReelSymbols reels;
  const ActiveStrips& strips = StripsOf(set);
  for (int reel = 0; reel < kReelCount; ++reel) {
    reels[reel].assign(strips[reel].begin(), strips[reel].end());
  }
  return reels;
}

double ReelSetOutcomes::ExpectedLineWin(const LineStake& stake) const {
  double win = 0;
  // Lines past the played ones carry no coins and add nothing.
  for (int line = 0; line < kLineCount; ++line) win += stake.CoinsOn(line) * lineMultiplier[line];
  return win;
}

double ReelSetOutcomes::ExpectedScreenWin(const LineStake& stake) const {
  // Both screen pays multiply the coins in.
  return stake.CoinsIn * (sevensMultiplier + allFruitMultiplier);
}

double ReelSetOutcomes::ExpectedWin(const LineStake& stake) const {
  return ExpectedLineWin(stake) + ExpectedScreenWin(stake);
}

ReelSetOutcomes AnalyseReelSet(const ReelSymbols& reels) {
  const auto grouped = Group(reels);
  ReelSetOutcomes out;
  for (int line = 0; line < kLineCount; ++line) {
    out.lineMultiplier[line] = LineExpectation(
        grouped, reels, kPaylineCells[line],
        [](SymbolId a, SymbolId b, SymbolId c) { return int64_t{MatchLine(a, b, c).multiplier}; });
    // Bar Roll awards are summed over every line, played or not, as the evaluation does.
    out.barRollsAwarded += LineExpectation(
        grouped, reels, kPaylineCells[line], [](SymbolId a, SymbolId b, SymbolId c) {
          return int64_t{MovesOf(MatchLine(a, b, c).effect).barRollsAwarded};
        });
  }

  // Number of sevens: the reels are independent, so its distribution is a running convolution.
  std::vector<double> sevens(1, 1.0);
  // After the first reel with a seven share of 0.1, the vector is {0.9, 0.1}; a second such reel
  // makes it {0.81, 0.18, 0.01}.
  double allFruit = 1.0;
  for (int reel = 0; reel < kReelCount; ++reel) {
    const double seven = Share(reels, reel, SymbolId::Seven);
    std::vector<double> next(sevens.size() + 1, 0.0);
    for (size_t n = 0; n < sevens.size(); ++n) {
      next[n] += sevens[n] * (1.0 - seven);
      next[n + 1] += sevens[n] * seven;
    }
    sevens.swap(next);
    // By linearity, the expected sevens is just the sum of the per-reel shares.
    out.sevens += seven;
    double fruit = 0;
    for (SymbolId symbol : reels[reel]) fruit += IsFruit(symbol) ? 1.0 : 0.0;
    // The window is all fruit only when every reel shows fruit, so the per-reel fruit shares
    // multiply.
    allFruit *= fruit / static_cast<double>(reels[reel].size());
  }
  for (size_t n = 0; n < sevens.size(); ++n) {
    // The vector ends with kReelCount + 1 entries, one for each possible seven count used as the
    // multiplier index.
    out.sevensMultiplier += sevens[n] * kSevensScreenMultiplier[n];
  }
  out.allFruitMultiplier = allFruit * kAllFruitMultiplier;

  // Each countdown may throw std::domain_error when more than one symbol moves it.
  out.cherriesTaken =
      TakenDistribution(reels, &CounterMoves::cherriesTaken, &ReelWindowEvaluation::CherriesTaken);
  out.bellsTaken =
      TakenDistribution(reels, &CounterMoves::bellsTaken, &ReelWindowEvaluation::BellsTaken);
  return out;
}

double PayingShare(const ReelSymbols& reels, const LineStake& stake) {
  double reelWindows = 1.0;
  // Computed as a double, since nine reels of 30 give 30^9 windows.
  for (const auto& reel : reels) reelWindows *= static_cast<double>(reel.size());
  MissCounter counter(reels, stake);
  // Misses is called once on a fresh counter, so misses_ holds just this set's total.
  return 1.0 - static_cast<double>(counter.Misses()) / reelWindows;
}

}  // namespace zorvani
