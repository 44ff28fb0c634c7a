// The pure evaluation of a window: every paytable row, the cherry order, the bar mixes, the
// screen pays and the counter changes.

#include <gtest/gtest.h>

#include <map>

#include "ReelWindowEvaluation.h"

namespace zorvani {
namespace {

using S = SymbolId;

// A window of `filler` (Lemon pays nothing and is no fruit) with some cells set.
ReelWindowSymbols MakeReelWindow(const std::map<int, SymbolId>& cells, SymbolId filler = S::Lemon) {
  // Every cell starts as the filler, so any cell not named in `cells` holds a known symbol; the
  // named cells then overwrite it.
  ReelWindowSymbols window;
  window.fill(filler);
  for (const auto& [cell, symbol] : cells) window[cell] = symbol;
  return window;
}

struct LineCase {
  SymbolId a, b, c;
  int32_t bet;
  int32_t win;
  int cellCount;
  LineEffect effect;
};

TEST(PaytableTest, EveryRowOnTheMiddleRow) {
  using E = LineEffect;
  // Wins scale with coins per line (bet / 8). Three Sevens pay 300 at bet 8 and 2400 at bet 64,
  // which is eight coins per line. Three Bells at bet 24 pay 15 × 3 = 45.
  const LineCase cases[] = {
      {S::Seven, S::Seven, S::Seven, 8, 300, 3, E::None},
      {S::Seven, S::Seven, S::Seven, 64, 2400, 3, E::None},
      {S::TripleBar, S::TripleBar, S::TripleBar, 8, 150, 3, E::None},
      {S::BonusTripleBar, S::BonusTripleBar, S::BonusTripleBar, 16, 300, 3, E::None},
      {S::DoubleBar, S::DoubleBar, S::DoubleBar, 8, 100, 3, E::None},
      {S::BonusDoubleBar, S::BonusDoubleBar, S::BonusDoubleBar, 8, 100, 3, E::None},
      {S::TripleSeven, S::TripleSeven, S::TripleSeven, 8, 100, 3, E::AwardBarRolls},
      {S::BonusSingleBar, S::BonusSingleBar, S::BonusSingleBar, 16, 200, 3, E::None},
      {S::SingleBar, S::SingleBar, S::SingleBar, 8, 50, 3, E::None},
      {S::Watermelon, S::Watermelon, S::Watermelon, 8, 20, 3, E::None},
      {S::Bell, S::Bell, S::Bell, 24, 45, 3, E::TakeOneBell},
      {S::Orange, S::Orange, S::Orange, 8, 14, 3, E::None},
      {S::Grapes, S::Grapes, S::Grapes, 8, 12, 3, E::None},
      // Any mix of bonus bars, and any mix of base bars, pays 10; the two kinds never mix.
      {S::BonusTripleBar, S::BonusSingleBar, S::BonusDoubleBar, 16, 20, 3, E::None},
      {S::TripleBar, S::SingleBar, S::DoubleBar, 24, 30, 3, E::None},
      {S::TripleBar, S::TripleBar, S::SingleBar, 8, 10, 3, E::None},
      {S::TripleBar, S::BonusDoubleBar, S::SingleBar, 8, 0, 3, E::None},
      {S::Cherry, S::Cherry, S::Cherry, 8, 10, 3, E::TakeThreeCherries},
      {S::BonusCherry, S::BonusCherry, S::BonusCherry, 8, 10, 3, E::None},
      {S::Cherry, S::Cherry, S::Bell, 8, 5, 2, E::TakeOneCherry},
      {S::BonusCherry, S::BonusCherry, S::Lemon, 8, 5, 2, E::None},
      {S::Cherry, S::Bell, S::Bell, 8, 2, 1, E::None},
      {S::Cherry, S::Lemon, S::Cherry, 8, 2, 1, E::None},  // first and third: one cherry
      {S::BonusCherry, S::Lemon, S::Lemon, 32, 8, 1, E::None},
      // A cherry pays only from the first cell.
      {S::Bell, S::Cherry, S::Cherry, 8, 0, 3, E::None},
      {S::Lemon, S::Lemon, S::Cherry, 8, 0, 3, E::None},
      // Cherries of the two kinds do not pair up.
      {S::Cherry, S::BonusCherry, S::BonusCherry, 8, 2, 1, E::None},
      {S::Blank, S::Blank, S::Blank, 8, 0, 3, E::None},
      {S::Lemon, S::Lemon, S::Lemon, 8, 0, 3, E::None},
      {S::Seven, S::Seven, S::Bell, 8, 0, 3, E::None},
  };
  for (const LineCase& c : cases) {
    const auto result = EvaluateReelWindow(MakeReelWindow({{3, c.a}, {4, c.b}, {5, c.c}}), c.bet);
    const LineResult& line = result.Lines[0];
    const std::string what = std::string(SymbolName(c.a)) + "," + std::string(SymbolName(c.b)) +
                             "," + std::string(SymbolName(c.c)) + " bet " + std::to_string(c.bet);
    EXPECT_EQ(line.win, c.win) << what;
    // The expected cell count is 3 for a full match and for any non-paying line. It is 2 for a
    // cherry pair and 1 for a single cherry.
    EXPECT_EQ(line.cellCount, c.cellCount) << what;
    EXPECT_EQ(line.effect, c.effect) << what;
  }
}

TEST(PaytableTest, CoinsPerLineAndLinesPlayedFollowTheBet) {
  // For each bet from 8 to 64 in steps of 8, coins per line is bet / 8 (bet 40 gives 5). All eight
  // lines are played, and the coins in equal the bet.
  for (int32_t bet = 8; bet <= 64; bet += 8) {
    const auto result = EvaluateReelWindow(MakeReelWindow({}), bet);
    EXPECT_EQ(result.CoinsPerLine, bet / 8);
    EXPECT_EQ(result.LinesPlayed, 8);
    EXPECT_EQ(result.CoinsIn, bet);
  }
}

TEST(PaytableTest, CherryPaysDependOnLineOrder) {
  // Each case lists all eight line wins in line order, so a win booked on the wrong line fails
  // even when the total is right.
  struct Case {
    const char* name;
    std::map<int, SymbolId> cells;
    std::array<int32_t, 8> wins;
    int32_t cherriesTaken;
  };
  const Case cases[] = {
      // The top-left cherry opens lines 2, 4 and 7.
      {"single cherry top-left", {{0, S::Cherry}}, {0, 2, 0, 2, 0, 0, 2, 0}, 0},
      {"single cherry in the centre", {{4, S::Cherry}}, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"single cherry on reel 6", {{5, S::Cherry}}, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"single cherry on reel 8", {{7, S::Cherry}}, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"single cherry on reel 9", {{8, S::Cherry}}, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
      // Line 8 is read from the bottom-left corner.
      {"cherry on reel 7", {{6, S::Cherry}}, {0, 0, 2, 0, 0, 0, 0, 2}, 0},
      {"cherry, cherry, bell on reels 7, 5, 3",
       {{6, S::Cherry}, {4, S::Cherry}, {2, S::Bell}},
       {0, 0, 2, 0, 0, 0, 0, 5},
       1},
      {"the same on reels 3, 5, 7",
       {{2, S::Cherry}, {4, S::Cherry}, {6, S::Bell}},
       {0, 0, 0, 0, 0, 2, 0, 0},
       0},
      // A row and a column of cherries sharing the corner.
      {"two lines of three cherries",
       {{0, S::Cherry}, {1, S::Cherry}, {2, S::Cherry}, {3, S::Cherry}, {6, S::Cherry}},
       {2, 10, 2, 10, 2, 2, 2, 2},
       6},
  };
  for (const Case& c : cases) {
    const auto result = EvaluateReelWindow(MakeReelWindow(c.cells), 8);
    for (int line = 0; line < kLineCount; ++line) {
      EXPECT_EQ(result.Lines[line].win, c.wins[line]) << c.name << ", line " << line + 1;
    }
    EXPECT_EQ(result.CherriesTaken, c.cherriesTaken) << c.name;
  }
}

TEST(PaytableTest, SevensAnywhereFeedThePoolAndPayTheScreenBonus) {
  // Sevens placed in reading order; at bet 16 the coins in are 16 and coins per line 2.
  const int32_t multiplier[10] = {0, 0, 0, 2, 5, 10, 25, 50, 100, 200};
  // Sevens fill the window from cell 0 onward. With fewer than three Sevens the screen bonus is 0;
  // from three up it is the multiplier times the bet, so four Sevens give 5 × 16 = 80. The pool
  // feed is 2 per Seven at this bet.
  for (int sevens = 0; sevens <= 9; ++sevens) {
    std::map<int, SymbolId> cells;
    for (int cell = 0; cell < sevens; ++cell) cells[cell] = S::Seven;
    const auto result = EvaluateReelWindow(MakeReelWindow(cells), 16);
    EXPECT_EQ(result.SevenCount, sevens);
    EXPECT_EQ(result.BonusPoolFeed, 2 * sevens) << sevens << " sevens";
    EXPECT_EQ(result.SevensBonus, multiplier[sevens] * 16) << sevens << " sevens";
  }
}

TEST(PaytableTest, FourSevensWithThreeOnTheTopRow) {
  const auto result = EvaluateReelWindow(
      MakeReelWindow({{0, S::Seven}, {1, S::Seven}, {2, S::Seven}, {7, S::Seven}}), 16);
  EXPECT_EQ(result.Lines[1].win, 600);
  EXPECT_EQ(result.BonusPoolFeed, 8);
  EXPECT_EQ(result.SevensBonus, 80);
  EXPECT_EQ(result.LineTotal() + result.ScreenTotal(), 680);
}

TEST(PaytableTest, AllFruitPaysOnTopOfTheLines) {
  const ReelWindowSymbols fruit = {S::Watermelon, S::Watermelon, S::Watermelon,
                                   S::Orange,     S::Grapes,     S::Orange,
                                   S::Grapes,     S::Orange,     S::Grapes};
  const auto result = EvaluateReelWindow(fruit, 8);
  EXPECT_TRUE(result.AllFruit);
  EXPECT_EQ(result.AllFruitBonus, 160);
  EXPECT_EQ(result.LineTotal(), 20);  // three watermelons on the top row

  // Putting any non-fruit symbol in the last cell clears the 160 bonus, and that includes a
  // BonusCherry. A window of plain Cherries still earns it, so a plain Cherry counts as fruit.
  for (SymbolId intruder : {S::Bell, S::Lemon, S::Seven, S::SingleBar, S::BonusCherry}) {
    ReelWindowSymbols almost = fruit;
    almost[8] = intruder;
    EXPECT_EQ(EvaluateReelWindow(almost, 8).AllFruitBonus, 0) << SymbolName(intruder);
  }
  ReelWindowSymbols cherries;
  cherries.fill(S::Cherry);
  EXPECT_EQ(EvaluateReelWindow(cherries, 8).AllFruitBonus, 160);
}

TEST(PaytableTest, CountersMoveOnEveryMatchingLine) {
  ReelWindowSymbols triples;
  triples.fill(S::TripleSeven);
  // Every line of a full TripleSeven window matches, giving 8 lines × 7 = 56 Bar Rolls and 8 × 100
  // = 800. A full Bell window takes one bell per line, 8 in all.
  const auto sevens = EvaluateReelWindow(triples, 8);
  EXPECT_EQ(sevens.BarRollsAwarded, 56);  // all eight lines
  EXPECT_EQ(sevens.LineTotal(), 800);

  ReelWindowSymbols bells;
  bells.fill(S::Bell);
  EXPECT_EQ(EvaluateReelWindow(bells, 8).BellsTaken, 8);
}

}  // namespace
}  // namespace zorvani
