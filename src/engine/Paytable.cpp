/*
 * Builds, at compile time, a lookup holding the first matching paytable row for every triple of
 * symbol ids. Matches implements the five line patterns, and BuildLineTable tries the rows in
 * kPaytable order, stopping at the first match, so row order sets precedence. Triples that no row
 * matches keep the LineMatch defaults of no pay on three cells with no effect. Static checks make
 * sure each entry stays packed in four bytes and that every multiplier fits its 16-bit slot.
 */
#include "Paytable.h"

namespace zorvani {
namespace {

constexpr bool IsBaseBar(SymbolId s) {
  return s == SymbolId::TripleBar || s == SymbolId::DoubleBar || s == SymbolId::SingleBar;
}

constexpr bool IsBonusBar(SymbolId s) {
  return s == SymbolId::BonusTripleBar || s == SymbolId::BonusDoubleBar ||
         s == SymbolId::BonusSingleBar;
}

constexpr bool Matches(const PaytableRow& row, SymbolId a, SymbolId b, SymbolId c) {
  switch (row.pattern) {
    case LinePattern::ThreeOf:
      return a == row.symbol && b == row.symbol && c == row.symbol;
    case LinePattern::AnyBaseBars:
      return IsBaseBar(a) && IsBaseBar(b) && IsBaseBar(c);
    case LinePattern::AnyBonusBars:
      return IsBonusBar(a) && IsBonusBar(b) && IsBonusBar(c);
    case LinePattern::FirstTwoOf:
      // Requiring C to differ sends three of a kind to its ThreeOf row; Cherry, Cherry, Orange
      // pays 5, while Cherry, Orange, Cherry falls to the one-cherry row and pays 2.
      return a == row.symbol && b == row.symbol && c != row.symbol;
    case LinePattern::FirstOnlyOf:
      // C is ignored here, so a lone cherry pays whatever follows the second cell.
      return a == row.symbol && b != row.symbol;
  }
  // Reached only for a pattern value outside the enum.
  return false;
}

// Same layout as MatchLine: with the header's 16 symbols, ids (1, 2, 3) land at 1 * 256 + 2 * 16 +
// 3 = 291.
constexpr int TableIndex(SymbolId a, SymbolId b, SymbolId c) {
  return (static_cast<int>(a) * kSymbolCount + static_cast<int>(b)) * kSymbolCount +
         static_cast<int>(c);
}

constexpr LineTable BuildLineTable() {
  LineTable table{};
  for (int a = 0; a < kSymbolCount; ++a) {
    for (int b = 0; b < kSymbolCount; ++b) {
      for (int c = 0; c < kSymbolCount; ++c) {
        const auto sa = static_cast<SymbolId>(a), sb = static_cast<SymbolId>(b),
                   sc = static_cast<SymbolId>(c);
        for (const PaytableRow& row : kPaytable) {
          if (Matches(row, sa, sb, sc)) {
            // The int16 narrowing is covered by the multiplier range check below.
            table[TableIndex(sa, sb, sc)] = {static_cast<int16_t>(row.multiplier),
                                             static_cast<uint8_t>(row.cellCount), row.effect};
            // Stopping here keeps the earliest row, so a later, cheaper row never overwrites it.
            break;
          }
        }
      }
    }
  }
  return table;
}

}  // namespace

constexpr LineTable kLineTable = BuildLineTable();

namespace {
// Four bytes keeps the 4096-entry table at 16 KB.
static_assert(sizeof(LineMatch) == 4);
static_assert(
    [] {
      for (const PaytableRow& row : kPaytable) {
        if (row.multiplier < 0 || row.multiplier > INT16_MAX) return false;
      }
      return true;
    }(),
    "a multiplier does not fit the packed lookup");

}  // namespace

bool RowMatches(const PaytableRow& row, SymbolId a, SymbolId b, SymbolId c) {
  return Matches(row, a, b, c);
}

}  // namespace zorvani
