#pragma once
// The line paytable: a line pays its coins times the multiplier of the first row its three
// symbols (first, second, third) match. Rows may also move a feature counter; that happens
// whenever the row matches, played or not. The same rows drive the payoff chart.

#include <array>
#include <cstdint>
#include <string_view>

#include "Symbols.h"

namespace zorvani {

// What a matching row does besides paying.
enum class LineEffect : uint8_t {
  None,
  TakeThreeCherries,
  TakeOneCherry,
  TakeOneBell,
  AwardBarRolls
};

enum class LinePattern : uint8_t {
  ThreeOf,       // A, B and C are `symbol`
  AnyBaseBars,   // each of A, B, C is TripleBar, DoubleBar or SingleBar
  AnyBonusBars,  // each of A, B, C is a bonus bar
  FirstTwoOf,    // A and B are `symbol`, C is not
  FirstOnlyOf,   // A is `symbol`, B is not
};

struct PaytableRow {
  LinePattern pattern;
  SymbolId symbol;  // unused for the bar mixes
  int32_t multiplier;
  int cellCount;  // cells of the line that take part in the win (flashed)
  LineEffect effect;
  std::string_view label;  // as shown on the payoff chart
};

inline constexpr int kBarRollsPerAward = 7;

inline constexpr std::array<PaytableRow, 20> kPaytable = {{
    {LinePattern::ThreeOf, SymbolId::Seven, 300, 3, LineEffect::None, "3 Sevens"},
    {LinePattern::ThreeOf, SymbolId::TripleBar, 150, 3, LineEffect::None, "3 Triple Bars"},
    {LinePattern::ThreeOf, SymbolId::BonusTripleBar, 150, 3, LineEffect::None, "3 Triple Bars"},
    {LinePattern::ThreeOf, SymbolId::DoubleBar, 100, 3, LineEffect::None, "3 Double Bars"},
    {LinePattern::ThreeOf, SymbolId::BonusDoubleBar, 100, 3, LineEffect::None, "3 Double Bars"},
    {LinePattern::ThreeOf, SymbolId::TripleSeven, 100, 3, LineEffect::AwardBarRolls, "3 Triple 7s"},
    {LinePattern::ThreeOf, SymbolId::BonusSingleBar, 100, 3, LineEffect::None, "3 Single Bars"},
    {LinePattern::ThreeOf, SymbolId::SingleBar, 50, 3, LineEffect::None, "3 Single Bars"},
    {LinePattern::ThreeOf, SymbolId::Watermelon, 20, 3, LineEffect::None, "3 Watermelons"},
    {LinePattern::ThreeOf, SymbolId::Bell, 15, 3, LineEffect::TakeOneBell, "3 Bells"},
    {LinePattern::ThreeOf, SymbolId::Orange, 14, 3, LineEffect::None, "3 Oranges"},
    {LinePattern::ThreeOf, SymbolId::Grapes, 12, 3, LineEffect::None, "3 Grapes"},
    {LinePattern::AnyBonusBars, SymbolId::Blank, 10, 3, LineEffect::None, "Any 3 Bars"},
    {LinePattern::AnyBaseBars, SymbolId::Blank, 10, 3, LineEffect::None, "Any 3 Bars"},
    {LinePattern::ThreeOf, SymbolId::Cherry, 10, 3, LineEffect::TakeThreeCherries, "3 Cherries"},
    {LinePattern::ThreeOf, SymbolId::BonusCherry, 10, 3, LineEffect::None, "3 Cherries"},
    {LinePattern::FirstTwoOf, SymbolId::Cherry, 5, 2, LineEffect::TakeOneCherry, "2 Cherries"},
    {LinePattern::FirstTwoOf, SymbolId::BonusCherry, 5, 2, LineEffect::None, "2 Cherries"},
    {LinePattern::FirstOnlyOf, SymbolId::Cherry, 2, 1, LineEffect::None, "1 Cherry"},
    {LinePattern::FirstOnlyOf, SymbolId::BonusCherry, 2, 1, LineEffect::None, "1 Cherry"},
}};

// The outcome of one line: the matching row's multiplier, cells and effect (0 on 3 cells when no
// row matches). Packed into four bytes so the whole lookup table stays in the first-level cache.
struct LineMatch {
  int16_t multiplier = 0;
  uint8_t cellCount = 3;
  LineEffect effect = LineEffect::None;
};

// The first matching row of every (a, b, c), indexed by a * 256 + b * 16 + c.
using LineTable = std::array<LineMatch, kSymbolCount * kSymbolCount * kSymbolCount>;
extern const LineTable kLineTable;

// First matching row for symbols a, b, c taken in line order. Table lookup, constant time.
inline LineMatch MatchLine(SymbolId a, SymbolId b, SymbolId c) {
  return kLineTable[(static_cast<unsigned>(a) * kSymbolCount + static_cast<unsigned>(b)) *
                        kSymbolCount +
                    static_cast<unsigned>(c)];
}

// The row test itself, used to build the lookup and by anything that lists the rows.
bool RowMatches(const PaytableRow& row, SymbolId a, SymbolId b, SymbolId c);

// Screen bonus for n sevens anywhere in the reel window, as a multiple of the coins in (0 below 3).
inline constexpr std::array<int32_t, 10> kSevensScreenMultiplier = {0,  0,  0,  2,   5,
                                                                    10, 25, 50, 100, 200};
inline constexpr int32_t kAllFruitMultiplier = 20;

}  // namespace zorvani
