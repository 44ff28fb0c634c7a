// The settlement of a stopped run on the machine: pays into the credits with the count-up, the
// Bell Pool, the flash marks, the bookkeeping of feature wins and saturation at the 32-bit limit.

#include <gtest/gtest.h>

#include <limits>

#include "EngineHarness.h"

namespace zorvani {
namespace {

using S = SymbolId;
using fakes::EngineHarness;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Three bells on the middle row, sevens in two corners, nothing else pays.
constexpr ReelWindowSymbols kBellLineAndTwoSevens = {
    S::Seven, S::Grapes, S::Orange, S::Bell, S::Bell, S::Bell, S::Watermelon, S::Orange, S::Seven};
// All fruit, no paying line: the centre cherry opens no line.
constexpr ReelWindowSymbols kFruitWithoutLines = {S::Watermelon, S::Orange,     S::Grapes,
                                                  S::Orange,     S::Cherry,     S::Watermelon,
                                                  S::Grapes,     S::Watermelon, S::Orange};
constexpr ReelWindowSymbols kNothing = {S::Seven,  S::Grapes,     S::Orange,
                                        S::Bell,   S::Watermelon, S::Grapes,
                                        S::Orange, S::Bell,       S::Watermelon};

TEST(SettlementTest, BellPoolPaysWholeWithTheBellLine) {
  EngineHarness h;
  h.state.Bells = 1;
  h.state.BonusPool = 100;
  h.state.Bet = 24;
  h.state.Credits = 500;
  h.ShowReelWindow(kBellLineAndTwoSevens);

  h.machine.EvaluateSpin();

  EXPECT_EQ(h.state.CoinsPerLine, 3);
  EXPECT_EQ(h.machine.Results().LineWin[0], 45);
  EXPECT_EQ(h.state.Credits, 500 + 45 + 106);  // the pool had grown by the two sevens
  EXPECT_EQ(h.state.BonusPool, 50);
  EXPECT_EQ(h.state.Bells, 3);
  EXPECT_EQ(h.state.BonusPoolWon, 106);
  EXPECT_EQ(h.state.Bonus, 0);
  EXPECT_EQ(h.machine.Results().SpinWin, 0);
  EXPECT_EQ(h.log.Matching("DrawWinningsMeter").back(), "DrawWinningsMeter 151");
  EXPECT_EQ(h.log.Count("PlayCountSound"), 35);
  // The win sound plays to its end before the first count tick.
  EXPECT_EQ(h.log.Matching("PlayWinSound").size(), 1u);
  const auto& lines = h.log.Lines();
  const auto win = std::find(lines.begin(), lines.end(), "PlayWinSound wait");
  const auto firstTick = std::find(lines.begin(), lines.end(), "PlayCountSound");
  EXPECT_LT(win, firstTick);
  EXPECT_FALSE(h.state.Spinning);
}

TEST(SettlementTest, TwoBellLinesPayThePoolOnceAndRestartTheCountdown) {
  EngineHarness h;
  h.state.Bells = 1;
  h.state.BonusPool = 70;
  h.state.Bet = 8;
  // Bells on the middle row and the middle column.
  h.ShowReelWindow(
      {S::Seven, S::Bell, S::Orange, S::Bell, S::Bell, S::Bell, S::Watermelon, S::Bell, S::Grapes});
  const int32_t creditsBefore = h.state.Credits;
  h.machine.EvaluateSpin();
  EXPECT_EQ(h.state.Bells, 3);
  EXPECT_EQ(h.state.Credits, creditsBefore + 15 + 15 + 71);
  EXPECT_EQ(h.state.BonusPoolWon, 71);
}

TEST(SettlementTest, ScreenPaysAloneCountButFlashNoLine) {
  EngineHarness h;
  h.state.Bet = 8;
  h.ShowReelWindow(kFruitWithoutLines);
  const int32_t creditsBefore = h.state.Credits;
  h.machine.EvaluateSpin();
  EXPECT_EQ(h.state.Credits, creditsBefore + 160);
  EXPECT_EQ(h.state.Bonus, 160);
  EXPECT_EQ(h.machine.Flash().FlashLine, -1);
  EXPECT_EQ(h.log.Count("StartLineFlashing"), 1);
  EXPECT_EQ(h.log.Count("DrawCherryRow"), 0);
}

TEST(SettlementTest, NoPayPlaysNothingButStillStartsTheFlashTimer) {
  EngineHarness h;
  h.state.Bet = 16;
  h.ShowReelWindow(kNothing);
  h.machine.EvaluateSpin();
  // One seven feeds the pool; nothing else happens but the flash timer.
  EXPECT_EQ(h.log.Lines(), (std::vector<std::string>{"StartLineFlashing", "DrawBellPoolMeter"}));
  EXPECT_EQ(h.state.BonusPool, 2);
  EXPECT_EQ(h.machine.Flash().FlashLine, -1);
}

TEST(SettlementTest, PayingLinesAreMarkedAndRedrawTheCounterRows) {
  EngineHarness h;
  h.state.Bet = 8;
  h.state.Cherries = 6;
  // Cherry, cherry, bell on line 8 (reels 7, 5, 3); the cherry on reel 7 also opens line 3.
  h.ShowReelWindow({S::Seven, S::Grapes, S::Bell, S::Orange, S::Cherry, S::Grapes, S::Cherry,
                    S::Orange, S::Watermelon});
  h.machine.EvaluateSpin();
  const auto& flash = h.machine.Flash();
  EXPECT_EQ(flash.FlashLine, 3);
  EXPECT_EQ(flash.WinningLines,
            (std::array<bool, 8>{false, false, true, false, false, false, false, true}));
  EXPECT_EQ(flash.LineCellCount[2], 1);
  EXPECT_EQ(flash.LineCellCount[7], 2);
  EXPECT_EQ(h.state.Cherries, 5);
  EXPECT_EQ(h.log.Count("DrawCherryRow"), 2);
  EXPECT_EQ(h.log.Count("DrawBellRow"), 2);
}

TEST(SettlementTest, CountUpTicksAndPacing) {
  struct Case {
    int32_t win;
    int ticks;
  };
  for (const Case c : {Case{37, 18}, Case{1000, 74}, Case{2400, 88}, Case{1, 1}, Case{10, 9}}) {
    EngineHarness h;
    h.state.Credits = 0;
    h.machine.Results().SpinWin = c.win;
    const uint32_t start = h.pump.Now();
    h.machine.CountUpWin(0);
    EXPECT_EQ(h.log.Count("PlayCountSound"), c.ticks) << c.win;
    EXPECT_EQ(h.state.Credits, c.win);
    EXPECT_EQ(h.machine.Results().SpinWin, 0);
    EXPECT_EQ(h.log.Matching("DrawWinningsMeter").back(),
              "DrawWinningsMeter " + std::to_string(c.win));
    EXPECT_EQ(h.pump.Now() - start, 75u * c.ticks) << c.win;
    EXPECT_FALSE(h.state.Spinning);
  }
}

TEST(SettlementTest, CountUpHoldsTheControlsAndKeepsEventsFlowing) {
  EngineHarness h;
  h.machine.Results().SpinWin = 30;
  bool sawSpinning = false;
  h.pump.OnEveryPump([&] {
    sawSpinning = h.state.Spinning;
    h.machine.PlaySpin();  // a SPIN click during the count-up is ignored
  });
  h.machine.CountUpWin(0);
  EXPECT_TRUE(sawSpinning);
  EXPECT_EQ(h.state.Spins, 0);
}

TEST(SettlementTest, WinsSaturateInsteadOfWrapping) {
  {
    EngineHarness h;
    h.state.Credits = kMaxInt - 100;
    h.state.BonusPool = 200;
    h.state.BonusPoolWon = kMaxInt - 5;
    h.state.Bells = 1;
    h.state.Bet = 24;
    h.ShowReelWindow(kBellLineAndTwoSevens);
    h.machine.EvaluateSpin();
    EXPECT_EQ(h.state.Credits, kMaxInt);
    EXPECT_EQ(h.state.BonusPoolWon, kMaxInt);
  }
  {
    // A pool at the limit still takes the sevens' feed without turning negative.
    EngineHarness h;
    h.state.BonusPool = kMaxInt - 1;
    h.state.Bet = 24;
    h.ShowReelWindow(kBellLineAndTwoSevens);
    h.machine.EvaluateSpin();
    EXPECT_EQ(h.state.BonusPool, kMaxInt);
  }
  {
    EngineHarness h;
    h.state.Bonus = kMaxInt - 10;
    h.state.Bet = 8;
    h.ShowReelWindow(kFruitWithoutLines);
    h.machine.EvaluateSpin();
    EXPECT_EQ(h.state.Bonus, kMaxInt);
  }
}

}  // namespace
}  // namespace zorvani
