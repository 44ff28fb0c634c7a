// The settlement of a stopped reel run: line pays, screen pays, the Bell Pool, the win count-up
// and the feature counters.

#include <cmath>

#include "Saturating.h"
#include "SlotMachine.h"
#include "SpinTiming.h"

namespace zorvani {

// The order of steps matters. The countdowns are taken first, so the Bell Pool and Cherry Roll
// checks see this window's cherries and bells. Screen pays and the pool join SpinWin before the
// single count-up. Cherry Rolls are awarded only after the count-up.
void SlotMachine::EvaluateSpin() {
  const ReelWindowEvaluation result = EvaluateReelWindow(ReelWindow(), state_.Bet);

  // Clears the previous run's flash and win state before ApplyLine fills it in. A FlashLine of -1
  // means no paying line has been found yet.
  flash_.WinningLines.fill(false);
  state_.CoinsPerLine = result.CoinsPerLine;
  state_.LinesPlayed = result.LinesPlayed;
  flash_.FlashTicks = 0;
  flash_.FlashLine = -1;
  results_.SpinWin = 0;
  results_.LineWin.fill(0);
  flash_.LineCellCount.fill(kCellsPerLine);

  ApplyFeatureCounters(result);
  // ApplyLine takes line numbers counted from 1.
  for (int line = 0; line < kLineCount; ++line) ApplyLine(line + 1, result.Lines[line]);

  cabinet_.StartLineFlashing();

  // The Bell Pool grows only when at least one Seven showed.
  if (result.SevenCount > 0) {
    SaturatingAdd(state_.BonusPool, result.BonusPoolFeed);
    cabinet_.DrawBellPoolMeter();
  }
  SaturatingAdd(results_.SpinWin, result.ScreenTotal());
  // Screen pays also go to the Bonus tally; line wins are not added to it here.
  SaturatingAdd(state_.Bonus, result.ScreenTotal());

  const int32_t bellPoolPaid = PayBellPoolIfDue();
  // Books the whole win, Bell Pool included, while SpinWin still holds it, because the count-up
  // that follows drains SpinWin to zero.
  BookFreeRollWin(results_.SpinWin);

  if (results_.SpinWin > 0) {
    if (!finishing_) sounds_.PlayWinSound(true);
    CountUpWin(0);
  }
  const int32_t cherryRollsAwarded = AwardCherryRollsIfDue();

  // The report is built only when a listener exists. lastRun is true when no Cherry or Bar Rolls
  // remain owed. creditsAfter is read after the count-up, so it includes this win.
  if (!runListeners_.empty()) {
    const RunReport report{stripSet_,
                           state_.Bet,
                           result.LineTotal(),
                           result.ScreenTotal(),
                           bellPoolPaid,
                           cherryRollsAwarded,
                           result.BarRollsAwarded,
                           paidRun_,
                           state_.CherryRolls <= 0 && state_.BarRolls <= 0,
                           state_.Credits};
    for (const auto& listener : runListeners_) listener(report);
  }
}

// The reel window's whole effect on the countdowns and the Bar Rolls, as the evaluation summed it.
void SlotMachine::ApplyFeatureCounters(const ReelWindowEvaluation& result) {
  // The countdowns may fall to zero or below here; PayBellPoolIfDue and AwardCherryRollsIfDue act
  // on that.
  SaturatingAdd(state_.Cherries, -int64_t{result.CherriesTaken});
  SaturatingAdd(state_.Bells, -int64_t{result.BellsTaken});
  if (result.BarRollsAwarded > 0) {
    SaturatingAdd(state_.BarRolls, result.BarRollsAwarded);
    state_.FreeRollMode = true;
  }
}

void SlotMachine::ApplyLine(int line, const LineResult& result) {
  const int index = line - 1;
  flash_.LineCellCount[index] = result.cellCount;
  results_.LineWin[index] = result.win;
  SaturatingAdd(results_.SpinWin, result.win);
  if (result.win > 0) {
    cabinet_.DrawCherryRow();
    cabinet_.DrawBellRow();
    // Keeps the lowest-numbered paying line as the one to flash first.
    if (flash_.FlashLine < 0) flash_.FlashLine = line;
    flash_.WinningLines[index] = true;
  }
}

int32_t SlotMachine::PayBellPoolIfDue() {
  // The pool is due once the bell countdown reaches 0 or below. It then pays the whole pool and
  // resets both the pool and the countdown. Otherwise it pays nothing and returns 0.
  if (state_.Bells > 0) return 0;
  const int32_t paid = state_.BonusPool;
  SaturatingAdd(results_.SpinWin, state_.BonusPool);
  SaturatingAdd(state_.BonusPoolWon, state_.BonusPool);
  state_.BonusPool = kBellPoolStart;
  cabinet_.DrawBellPoolMeter();
  state_.Bells = kBellCountdownStart;
  cabinet_.DrawBellRow();
  return paid;
}

void SlotMachine::BookFreeRollWin(int32_t win) {
  if (stripSet_ == StripSet::CherryRolls) SaturatingAdd(state_.CherryWon, win);
  if (stripSet_ == StripSet::BarRolls) SaturatingAdd(state_.BarRollsWon, win);
}

int32_t SlotMachine::AwardCherryRollsIfDue() {
  if (state_.Cherries > 0) return 0;
  // Reaching exactly 0 owes one roll and every point below owes one more.
  state_.CherryRolls = ClampToInt32(1 - int64_t{state_.Cherries});
  state_.FreeRollMode = true;
  return state_.CherryRolls;
}

// Spinning stays set while counting, so the window's handlers treat the game as busy. A win of
// 1,230 pays 100s down to 930, then 50s down to 480, then 10s. When finishing, one step pays the
// whole remainder.
void SlotMachine::CountUpWin(int32_t shown) {
  state_.Spinning = true;
  while (results_.SpinWin > 0) {
    const int32_t step = finishing_ ? results_.SpinWin : CountUpStep(results_.SpinWin);
    SaturatingAdd(state_.Credits, step);
    SaturatingAdd(shown, step);
    results_.SpinWin -= step;
    if (!finishing_) sounds_.PlayCountSound();
    cabinet_.DrawCreditsMeter();
    cabinet_.DrawWinningsMeter(shown);
    if (!finishing_) PauseWithEvents(kCountUpPauseMs / 1000.0);
  }
  state_.Spinning = false;
}

void SlotMachine::PauseWithEvents(double seconds) {
  const auto duration = static_cast<uint32_t>(std::llround(seconds * 1000.0));
  const uint32_t start = pump_.TickCount();
  // ProcessEvents is given the deadline, so it may wait until then. The loop repeats until the
  // tick count reaches it.
  const uint32_t deadline = start + duration;
  while (!TickReached(pump_.TickCount(), deadline)) pump_.ProcessEvents(deadline);
}

}  // namespace zorvani
