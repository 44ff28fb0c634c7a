// Many paid spins through the real engine in fake time, with random bets, borrowing and paying
// back through the borrow window, and the game saved to a slot and read back every thousand
// spins. After every spin no credit has been made or lost, and every counter is in its range.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "BorrowDialog.h"
#include "EngineHarness.h"
#include "IniFile.h"
#include "ReelWindowEvaluation.h"
#include "SavedFields.h"
#include "SavedGames.h"
#include "SkinAssets.h"

namespace zorvani {
namespace {

constexpr int kSaveEvery = 1000;
// The machine pays back more than it takes at some bets, so the player of this run walks away
// with winnings above this and starts a new game: play then keeps running out of credits.
constexpr int32_t kWalksAwayAbove = 3000;

int SpinsToPlay() {
  const char* text = std::getenv("ZORVANI_SOAK_SPINS");
  if (text == nullptr || *text == '\0') return 100'000;
  return std::max(1, std::atoi(text));
}

// What the runs of one paid spin reported, each checked against the window it stopped on.
struct SpinTally {
  int runs = 0;
  int paidRuns = 0;
  int32_t paidBet = 0;
  int64_t won = 0;
};

std::vector<std::string> MessagesIn(const std::vector<std::string>& log) {
  std::vector<std::string> messages;
  for (const std::string& line : log) {
    if (line.rfind("Message ", 0) == 0) messages.push_back(line);
  }
  return messages;
}

// The saved fields of two games differ: which one, for the failure message.
std::string SavedDifference(const GameState& a, const GameState& b) {
  std::ostringstream out;
  for (const SavedNumber& number : kSavedNumbers) {
    if (a.*number.Field != b.*number.Field) {
      out << number.Key << " " << a.*number.Field << " != " << b.*number.Field << "; ";
    }
  }
  if (a.GameName != b.GameName) out << "GameName " << a.GameName << " != " << b.GameName << "; ";
  return out.str();
}

// Counters after a finished spin: nothing owed, nothing negative, the countdowns within a row.
std::string OutOfRange(const GameState& s) {
  std::ostringstream out;
  auto check = [&out](const char* name, int64_t value, int64_t lowest, int64_t highest) {
    if (value < lowest || value > highest) out << name << "=" << value << " ";
  };
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  check("Credits", s.Credits, 0, kMax);
  check("Borrowed", s.Borrowed, 0, kMax);
  check("Bet", s.Bet, 0, 0);
  check("LastBet", s.LastBet, 1, kMaxBet);
  check("Cherries", s.Cherries, 1, kCherryCountdownStart);
  check("Bells", s.Bells, 1, kBellCountdownStart);
  check("BonusPool", s.BonusPool, kBellPoolStart, kMax);
  check("CherryRolls", s.CherryRolls, 0, 0);
  check("BarRolls", s.BarRolls, 0, 0);
  check("CoinsPerLine", s.CoinsPerLine, 1, kMaxBet / 8);
  check("LinesPlayed", s.LinesPlayed, 8, 8);
  for (int32_t stop : s.ReelStop) check("ReelStop", stop, 1, kStripLength);
  if (s.Spinning || s.StopRequested) out << "still spinning ";
  return out.str();
}

class Soak {
 public:
  Soak() : harness(20261213), rng(4242) {
    ResetToNewGame(state);
    harness.machine.SetRunListener([this](const RunReport& report) { OnRun(report); });
    harness.machine.ChooseStripsForNextRun();
  }

  // One paid spin, borrowing first when the bet chosen is not covered; fails at the first
  // broken rule.
  void PlayOne(int index) {
    if (state.Credits > kWalksAwayAbove) {
      ASSERT_NO_FATAL_FAILURE(WalkAway());
    }
    const GameState before = state;
    int64_t borrowed = 0, paidBack = 0;

    // The bet: 1 to 7 presses of BET ONE (8 plays at once), BET MAX, or SPIN on the last bet.
    const int choice = static_cast<int>(rng() % 10);
    const int presses = choice < 5 ? 1 + static_cast<int>(rng() % 8) : 0;
    const bool betMax = choice >= 5 && choice < 8;
    const int32_t needed = presses > 0 ? presses * kCoinsPerPress
                           : betMax    ? kMaxBet
                                       : std::max(state.LastBet, 8);
    if (state.Credits > 2000 && state.Borrowed > 0 && rng() % 4 == 0) {
      paidBack += UseBorrowWindow(/*payBack=*/true);
    }
    if (state.Credits < needed && presses > 0 && state.Credits < kCoinsPerPress) {
      // Out of credits, BET ONE refuses and says so, and nothing changes.
      harness.machine.BetOne();
      ASSERT_EQ(harness.log.Lines(),
                std::vector<std::string>{std::string("Message ") + kOutOfCreditsMessage});
      ASSERT_EQ(state.Credits, before.Credits);
      ASSERT_EQ(state.Bet, 0);
      harness.log.Clear();
    }
    while (state.Credits < needed) borrowed += UseBorrowWindow(/*payBack=*/false);
    const int32_t creditsBeforeBet = state.Credits;
    ASSERT_EQ(int64_t{creditsBeforeBet}, before.Credits + borrowed - paidBack);
    ASSERT_EQ(int64_t{state.Borrowed}, before.Borrowed + borrowed - paidBack);

    tally = {};
    if (presses > 0) {
      for (int press = 0; press < presses; ++press) harness.machine.BetOne();
      if (presses < 8) {  // the eighth press reaches the most and spins at once
        ASSERT_EQ(state.Bet, presses * kCoinsPerPress);
        harness.machine.PlaySpin();
      }
    } else if (betMax) {
      harness.machine.BetMax();
    } else {
      harness.machine.PlaySpin();
    }
    const std::vector<std::string> messages = MessagesIn(harness.log.Lines());
    harness.log.Clear();

    ASSERT_EQ(tally.paidRuns, 1) << "spin " << index << " (" << presses << " presses, bet max "
                                 << betMax << ", credits " << before.Credits << ", last bet "
                                 << before.LastBet << "): " << ::testing::PrintToString(messages);
    ASSERT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    ASSERT_GE(tally.runs, 1);
    const int32_t automaticBet =
        before.LastBet > 0 ? before.LastBet : before.CoinsPerLine * before.LinesPlayed;
    const int32_t expectedBet = presses > 0 ? presses * kCoinsPerPress
                                : betMax    ? kMaxBet
                                            : automaticBet;
    ASSERT_EQ(tally.paidBet, expectedBet) << "spin " << index;
    const int64_t expected =
        int64_t{before.Credits} - tally.paidBet + tally.won + borrowed - paidBack;
    ASSERT_EQ(int64_t{state.Credits}, expected)
        << "spin " << index << ": credits " << before.Credits << " - bet " << tally.paidBet
        << " + won " << tally.won << " + borrowed " << borrowed << " - paid back " << paidBack;
    ASSERT_EQ(int64_t{state.Spins}, int64_t{before.Spins} + tally.runs) << "spin " << index;
    ASSERT_EQ(int64_t{state.TotalBets},
              int64_t{before.TotalBets} + int64_t{tally.runs} * tally.paidBet)
        << "spin " << index;
    for (auto field : {&GameState::Bonus, &GameState::BonusPoolWon, &GameState::CherryWon,
                       &GameState::BarRollsWon}) {
      ASSERT_GE(state.*field, before.*field) << "spin " << index;
    }
    const std::string range = OutOfRange(state);
    ASSERT_TRUE(range.empty()) << "spin " << index << ": " << range;

    totalBet += tally.paidBet;
    totalWon += tally.won;
    totalRuns += tally.runs;
    totalBorrowed += borrowed;
    totalPaidBack += paidBack;
  }

  // Saves the game to a slot, reads it back into a fresh record and plays on from that.
  void SaveAndReload(const IniFile& file, int round) {
    const int slot = round % kSavedGameSlots;
    const std::string name = "Soak " + std::to_string(round);
    ASSERT_TRUE(SaveGame(state, slot, name, file, harness.messages, "12/13/26"));
    GameState loaded;
    loaded.LastBet = state.LastBet;
    ASSERT_TRUE(LoadGame(loaded, slot, file, "01/01/99"));
    GameState expected = state;
    expected.GameName = name;
    ASSERT_EQ(SavedDifference(loaded, expected), "") << "round " << round;
    CopySavedFields(loaded, state);
    ASSERT_TRUE(harness.log.Lines().empty()) << harness.log.Lines().front();
  }

  // Pays back what the borrow window lets pay back, then New Game: a fresh 1000, all borrowed.
  void WalkAway() {
    const GameState before = state;
    const int64_t paidBack = UseBorrowWindow(/*payBack=*/true);
    ASSERT_EQ(int64_t{state.Borrowed}, before.Borrowed - paidBack);
    harness.machine.StartNewGame();
    harness.log.Clear();
    ASSERT_EQ(state.Credits, 1000);
    ASSERT_EQ(state.Borrowed, 1000);
    ASSERT_EQ(state.Spins, 0);
    ASSERT_EQ(state.TotalBets, 0);
    ASSERT_EQ(state.BonusPool, kBellPoolStart);
    ++newGames;
  }

  fakes::EngineHarness harness;
  GameState& state = harness.state;
  std::mt19937 rng;
  SpinTally tally;
  int64_t totalBet = 0, totalWon = 0, totalRuns = 0, totalBorrowed = 0, totalPaidBack = 0;
  int borrowWindows = 0, payBackWindows = 0, newGames = 0;

 private:
  // Every run's win, as the evaluation of the window it stopped on gives it.
  void OnRun(const RunReport& report) {
    const ReelWindowEvaluation evaluation =
        EvaluateReelWindow(harness.machine.ReelWindow(), report.bet);
    EXPECT_EQ(report.lineWin, evaluation.LineTotal());
    EXPECT_EQ(report.screenWin, evaluation.ScreenTotal());
    if (report.bellPoolPaid > 0) {
      EXPECT_GE(report.bellPoolPaid, kBellPoolStart);
    }
    ++tally.runs;
    if (report.paidRun) {
      ++tally.paidRuns;
      tally.paidBet = report.bet;
    } else {
      EXPECT_EQ(report.bet, tally.paidBet) << "a free re-spin plays the paid spin's bet";
    }
    tally.won += report.Won();
  }

  // Opens the borrow window as the menu does, clicks one to five random chips in the given mode
  // and closes it; returns the credits it moved.
  int64_t UseBorrowWindow(bool payBack) {
    const int32_t creditsBefore = state.Credits;
    BorrowDialog dialog(state, harness.messages, digits, [](int) {});
    if (payBack) {
      dialog.findChild<QRadioButton*>(QStringLiteral("payBackRadio"))->click();
      ++payBackWindows;
    } else {
      ++borrowWindows;
    }
    const int clicks = 1 + static_cast<int>(rng() % 5);
    for (int click = 0; click < clicks; ++click) {
      const int tag = static_cast<int>(rng() % BorrowDialog::kBorrowAmounts.size());
      dialog.findChild<QPushButton*>(QStringLiteral("chipButton%1").arg(tag + 1))->click();
    }
    harness.log.Clear();  // a refused pay-back's message
    return payBack ? int64_t{creditsBefore} - state.Credits
                   : int64_t{state.Credits} - creditsBefore;
  }

  SkinAssets assets;
  DigitDisplay digits{assets.DigitsSmall, assets.GreenSmall};
};

TEST(SoakTest, PaidSpinsNeverMakeOrLoseACredit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const IniFile file((dir.path() + QStringLiteral("/zorvani.ini")).toStdString());
  Soak soak;
  const int spins = SpinsToPlay();
  for (int index = 1; index <= spins; ++index) {
    ASSERT_NO_FATAL_FAILURE(soak.PlayOne(index));
    if (index % kSaveEvery == 0) {
      ASSERT_NO_FATAL_FAILURE(soak.SaveAndReload(file, index / kSaveEvery));
    }
    if (::testing::Test::HasFailure()) FAIL() << "stopped at spin " << index;
  }
  // The run must have met what it is there to meet.
  EXPECT_GT(soak.borrowWindows, 0);
  if (spins >= 10'000) {
    EXPECT_GT(soak.payBackWindows, 0);
    EXPECT_GT(soak.newGames, 0);
    EXPECT_GT(soak.totalRuns, spins) << "no free re-spin was played";
  }
  std::cout << "[ soak     ] " << spins << " paid spins, " << soak.totalRuns << " reel runs; bet "
            << soak.totalBet << ", won " << soak.totalWon << ", borrowed " << soak.totalBorrowed
            << " (" << soak.borrowWindows << " windows), paid back " << soak.totalPaidBack << " ("
            << soak.payBackWindows << " windows); " << soak.newGames << " new games\n";
}

}  // namespace
}  // namespace zorvani
