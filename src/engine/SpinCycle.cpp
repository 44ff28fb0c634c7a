// The spin command and the reel runs it is made of.

#include "Saturating.h"
#include "SlotMachine.h"
#include "SpinTiming.h"

namespace zorvani {

// The ports are held as references, so each port object must outlive the machine.
SlotMachine::SlotMachine(GameState& state, EnginePorts ports, Random random)
    : state_(state),
      cabinet_(ports.cabinet),
      sounds_(ports.sounds),
      pump_(ports.pump),
      messages_(ports.messages),
      random_(random) {}

void SlotMachine::SetReelGeometry(ScreenScale scale, int blurStripHeight) {
  scale_ = scale;
  // Zero or a negative height becomes 1. The height bounds the offset draw, and the wrap loop in
  // AnimateStep could never end on 0.
  blurStripHeight_ = blurStripHeight > 0 ? blurStripHeight : 1;
}

SymbolId SlotMachine::ShownSymbol(int reelIndex) const {
  return zorvani::ShownSymbol(*strips_, state_, reelIndex);
}

ReelWindowSymbols SlotMachine::ReelWindow() const {
  ReelWindowSymbols reelWindow{};
  for (int reel = 0; reel < kReelCount; ++reel) reelWindow[reel] = ShownSymbol(reel);
  return reelWindow;
}

bool SlotMachine::TakeAutomaticBet() {
  const int32_t amount = AutomaticBet(state_);
  if (amount <= 0) return false;
  state_.Bet = amount;
  state_.Credits -= amount;
  cabinet_.DrawCreditsMeter();
  cabinet_.DrawBetMeter();
  return true;
}

void SlotMachine::PlaySpin() {
  if (Busy()) return;
  sounds_.StartPendingTrack();
  // A Bet of 0 means nothing is on the table. If the automatic bet fails, Bet stays at 0 and the
  // next check stops the spin with a message.
  if (state_.Bet == 0) TakeAutomaticBet();
  if (state_.Bet <= 0) {
    messages_.ShowInformation(kNoBetMessage);
    return;
  }
  cabinet_.StopLineFlashing();
  state_.Spinning = true;
  spinInProgress_ = true;
  if (spinListener_) spinListener_(true);
  cabinet_.DrawButton(CabinetButton::BetMax, false);
  cabinet_.DrawButton(CabinetButton::Spin, false);
  cabinet_.DrawButton(CabinetButton::BetOne, false);
  cabinet_.DrawButton(CabinetButton::Stop, true);
  cabinet_.DrawStatusPanel();
  cabinet_.DrawCreditsMeter();
  cabinet_.DrawBetMeter();

  ChooseStripsForNextRun();
  RunReels();
  // paidRun_ is true only around the paid run's settlement, so that run's report is marked as paid
  // and the free re-spins are not.
  paidRun_ = true;
  EvaluateSpin();
  paidRun_ = false;
  // Bet is kept through the free re-spins, so they settle at the paid spin's bet.
  state_.LastBet = state_.Bet;

  // Each settlement can award more rolls, so this loop runs until both counts are zero. Cherry
  // Rolls are taken before Bar Rolls.
  while (state_.CherryRolls > 0 || state_.BarRolls > 0) {
    ChooseStripsForNextRun();
    cabinet_.StopLineFlashing();
    RunReels();
    EvaluateSpin();
  }

  // Clearing Bet makes the next spin place a new automatic bet.
  state_.Bet = 0;
  state_.Spinning = false;
  spinInProgress_ = false;
  if (spinListener_) spinListener_(false);
  cabinet_.DrawButton(CabinetButton::BetMax, true);
  cabinet_.DrawButton(CabinetButton::Spin, true);
  cabinet_.DrawButton(CabinetButton::BetOne, true);
}

void SlotMachine::ChooseStripsForNextRun() {
  if (state_.CherryRolls >= 1) {
    stripSet_ = StripSet::CherryRolls;
    state_.FreeRollMode = true;
    // A Cherry Roll restarts the cherry countdown as it uses up one owed roll.
    state_.Cherries = kCherryCountdownStart;
    --state_.CherryRolls;
  } else if (state_.BarRolls >= 1) {
    stripSet_ = StripSet::BarRolls;
    state_.FreeRollMode = true;
    --state_.BarRolls;
  } else {
    stripSet_ = StripSet::Base;
    state_.FreeRollMode = false;
    // In the base game the countdown restarts only when it has run out.
    if (state_.Cherries <= 0) {
      state_.Cherries = kCherryCountdownStart;
      cabinet_.DrawCherryRow();
    }
    cabinet_.StopLineFlashing();
  }
  strips_ = &StripsOf(stripSet_);
}

void SlotMachine::RunReels() {
  state_.Spinning = true;
  SaturatingAdd(state_.TotalBets, state_.Bet);

  // The outcome is fixed here, before anything moves: per reel, first its blur offset, then its
  // stop, eighteen draws in all.
  std::array<int, kReelCount> rollOffset{};
  for (int reel = 0; reel < kReelCount; ++reel) {
    rollOffset[reel] = static_cast<int>(random_.Next(static_cast<uint32_t>(blurStripHeight_)));
    // The stop is stored counting from 1 by adding 1 to the draw.
    state_.ReelStop[reel] = static_cast<int32_t>(random_.Next(kStripLength)) + 1;
    cabinet_.CreateSettleBuffer(reel);
  }
  // When finishing, the stop is requested at once, so the run skips straight past its animation.
  state_.StopRequested = finishing_;
  SaturatingAdd(state_.Spins, 1);

  uint32_t lastStepTick = pump_.TickCount();
  int step = 0;
  while (step < kLastStep) {
    if (TickReached(pump_.TickCount(), lastStepTick + kStepIntervalMs)) {
      // A step advances only once kStepIntervalMs has passed. On a stop request, step jumps to
      // 1000 and is then raised to 1001. In AnimateStep every reel's d is then 953 or more, past
      // its last settle frame, so nothing is drawn and the loop ends.
      if (state_.StopRequested) step = kStopRequestedStep;
      lastStepTick = pump_.TickCount();
      ++step;
      AnimateStep(step, rollOffset);
    }
    if (state_.StopRequested) step = kStopRequestedStep;
    // Sleep until the next step is due, unless the run is over: then only drain what is pending.
    pump_.ProcessEvents(step < kLastStep ? lastStepTick + kStepIntervalMs : pump_.TickCount());
  }

  // A stopped run skipped the reels' own stop sounds, so one is played here.
  if (state_.StopRequested) sounds_.PlayReelStopSound();
  // The final redraw shows every reel at rest. It also stands in for reel 9's last settle frame,
  // which would fall at step 77, after the run ends.
  for (int reel = 0; reel < kReelCount; ++reel) {
    cabinet_.DrawReelCell(reel);
    cabinet_.ReleaseSettleBuffer(reel);
  }
  cabinet_.DrawButton(CabinetButton::Stop, false);
}

void SlotMachine::AnimateStep(int& step, std::array<int, kReelCount>& rollOffset) {
  const int rollAdvance = scale_(kRollAdvanceDesign);
  for (int reel = 0; reel < kReelCount; ++reel) {
    if (state_.StopRequested) step = kStopRequestedStep;
    // The reel here counts from 0, so d = step - 6 x reel. Reel 0 rolls while d is below 21, stops
    // at d 21, and settles at d 22 to 29. Reel 8 stops at step 69.
    const int d = step - kStepsBetweenReels * reel;
    if (d < kStopStepOfFirstReel) {
      cabinet_.DrawSpinningReel(reel, rollOffset[reel]);
      rollOffset[reel] -= rollAdvance;
      // The advance can exceed a tiny replacement strip; keep the offset inside it.
      while (rollOffset[reel] < 0) rollOffset[reel] += blurStripHeight_;
    } else if (d == kStopStepOfFirstReel) {
      sounds_.PlayReelStopSound();
      cabinet_.DrawReelCell(reel);
    } else if (d <= kStopStepOfFirstReel + kSettleFrames) {
      cabinet_.DrawSettleStep(reel, d - kStopStepOfFirstReel);
    }
  }
}

}  // namespace zorvani
