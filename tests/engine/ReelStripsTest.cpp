// The strips carry exactly the symbols listed for them, and the start-up window shows cherries
// in the corners and sevens across the middle.

#include <gtest/gtest.h>

#include "ReelStrips.h"

namespace zorvani {
namespace {

// A strip, a symbol, and how many times that symbol must appear on that strip.
struct StripCount {
  std::string_view strip;
  SymbolId symbol;
  int count;
};

using S = SymbolId;
// The rows for each strip add up to 30. Base strip A has 2+2+2+2+5+4+4+5+4, and the Bar Rolls
// strip has 15+6+4+3+2.
constexpr StripCount kCounts[] = {
    {kBaseStripA, S::Seven, 2},
    {kBaseStripA, S::TripleBar, 2},
    {kBaseStripA, S::DoubleBar, 2},
    {kBaseStripA, S::SingleBar, 2},
    {kBaseStripA, S::Watermelon, 5},
    {kBaseStripA, S::Bell, 4},
    {kBaseStripA, S::Orange, 4},
    {kBaseStripA, S::Grapes, 5},
    {kBaseStripA, S::Cherry, 4},
    {kBaseStripB, S::Seven, 1},
    {kBaseStripB, S::TripleBar, 2},
    {kBaseStripB, S::DoubleBar, 4},
    {kBaseStripB, S::SingleBar, 1},
    {kBaseStripB, S::Watermelon, 4},
    {kBaseStripB, S::Bell, 3},
    {kBaseStripB, S::Orange, 6},
    {kBaseStripB, S::Grapes, 5},
    {kBaseStripB, S::Cherry, 4},
    {kBaseStripC, S::Seven, 2},
    {kBaseStripC, S::TripleBar, 2},
    {kBaseStripC, S::DoubleBar, 2},
    {kBaseStripC, S::SingleBar, 2},
    {kBaseStripC, S::Watermelon, 4},
    {kBaseStripC, S::Bell, 4},
    {kBaseStripC, S::Orange, 5},
    {kBaseStripC, S::Grapes, 5},
    {kBaseStripC, S::Cherry, 4},
    {kCherryRollsStrip, S::BonusCherry, 17},
    {kCherryRollsStrip, S::Lemon, 9},
    {kCherryRollsStrip, S::TripleSeven, 4},
    {kBarRollsStrip, S::Blank, 15},
    {kBarRollsStrip, S::BonusSingleBar, 6},
    {kBarRollsStrip, S::BonusDoubleBar, 4},
    {kBarRollsStrip, S::BonusTripleBar, 3},
    {kBarRollsStrip, S::TripleSeven, 2},
};

// This runs at compile time through the static_assert, so a strip edit that breaks a count stops
// the build instead of a test run.
constexpr bool AllCountsMatch() {
  for (const StripCount& c : kCounts) {
    if (CountSymbol(c.strip, c.symbol) != c.count) return false;
  }
  return true;
}
static_assert(AllCountsMatch(), "a strip's symbol counts differ from the listed ones");

// The listed symbols fill each strip: nothing else is on it (no Lemon on a base strip).
constexpr bool ListedSymbolsFillEveryStrip() {
  for (std::string_view strip :
       {kBaseStripA, kBaseStripB, kBaseStripC, kCherryRollsStrip, kBarRollsStrip}) {
    int total = 0;
    // string_view equality compares characters, so each strip is matched by its contents. Its rows
    // must add up to the full strip length, which leaves no room for an unlisted symbol.
    for (const StripCount& c : kCounts) total += c.strip == strip ? c.count : 0;
    if (total != kStripLength) return false;
  }
  return true;
}
static_assert(ListedSymbolsFillEveryStrip());

TEST(ReelStripsTest, StartUpWindowShowsCherryCornersAndSevenCross) {
  // A default GameState carries the start-up stops. Reading them through the base strips gives the
  // cherry corners and the cross of Sevens, in reading order.
  const GameState state;  // the creation values
  const ActiveStrips strips = BuildActiveStrips(StripSet::Base);
  const SymbolId expected[kReelCount] = {S::Cherry, S::Seven,  S::Cherry, S::Seven, S::Seven,
                                         S::Seven,  S::Cherry, S::Seven,  S::Cherry};
  for (int reel = 0; reel < kReelCount; ++reel) {
    EXPECT_EQ(ShownSymbol(strips, state, reel), expected[reel]) << "reel " << reel + 1;
  }
}

TEST(ReelStripsTest, ReelsCarryTheirStrips) {
  const ActiveStrips base = BuildActiveStrips(StripSet::Base);
  // Each row and each column of the window holds strips A, B and C exactly once.
  const std::string_view expected[kReelCount] = {kBaseStripA, kBaseStripB, kBaseStripC,
                                                 kBaseStripC, kBaseStripA, kBaseStripB,
                                                 kBaseStripB, kBaseStripC, kBaseStripA};
  for (int reel = 0; reel < kReelCount; ++reel) {
    EXPECT_EQ(base[reel], DecodeStrip(expected[reel])) << "reel " << reel + 1;
  }
  // Both free re-spin sets put the same strip on all nine reels.
  for (const auto& row : BuildActiveStrips(StripSet::CherryRolls)) {
    EXPECT_EQ(row, DecodeStrip(kCherryRollsStrip));
  }
  for (const auto& row : BuildActiveStrips(StripSet::BarRolls)) {
    EXPECT_EQ(row, DecodeStrip(kBarRollsStrip));
  }
  // Position 1 is the first character: "972..." starts with Cherry, Grapes, DoubleBar.
  EXPECT_EQ(base[0][0], S::Cherry);
  EXPECT_EQ(base[0][1], S::Grapes);
  // Index 29 is position 30, the last character of the strip.
  EXPECT_EQ(base[0][29], S::Orange);
}

TEST(ReelStripsTest, StripCharactersDecodeToSymbolIds) {
  // Digits and capitals up to F decode to symbols. 'G' and the lowercase 'a' give std::nullopt, so
  // decoding is case-sensitive.
  EXPECT_EQ(SymbolFromStripChar('0'), S::Seven);
  EXPECT_EQ(SymbolFromStripChar('9'), S::Cherry);
  EXPECT_EQ(SymbolFromStripChar('A'), S::TripleSeven);
  EXPECT_EQ(SymbolFromStripChar('F'), S::BonusSingleBar);
  EXPECT_EQ(SymbolFromStripChar('G'), std::nullopt);
  EXPECT_EQ(SymbolFromStripChar('a'), std::nullopt);
  EXPECT_EQ(SymbolName(S::BonusTripleBar), "BonusTripleBar");
}

}  // namespace
}  // namespace zorvani
