// The player's controls (bets, keys, clicks) and the game commands that come from outside play.

#include "ControlAreas.h"
#include "SlotMachine.h"

namespace zorvani {

void SlotMachine::BetOne() {
  if (Busy()) return;
  // A press needs a whole press's worth of credits; when short, a message shows and nothing is
  // bet.
  if (state_.Credits < kCoinsPerPress) {
    messages_.ShowInformation(kOutOfCreditsMessage);
    return;
  }
  cabinet_.StopLineFlashing();
  // Coins move one at a time, each with its sound and both meters redrawn.
  for (int coin = 0; coin < kCoinsPerPress; ++coin) {
    sounds_.PlayCoinSound();
    ++state_.Bet;
    --state_.Credits;
    cabinet_.DrawCreditsMeter();
    cabinet_.DrawBetMeter();
  }
  // Reaching the top bet spins at once.
  if (state_.Bet == kMaxBet) PlaySpin();
}

void SlotMachine::BetMax() {
  if (Busy()) return;
  cabinet_.StopLineFlashing();
  if (state_.Credits < kMaxBet) return;
  // Only the difference up to the top bet is taken, so coins already bet count toward it.
  state_.Credits -= kMaxBet - state_.Bet;
  state_.Bet = kMaxBet;
  cabinet_.DrawCreditsMeter();
  cabinet_.DrawBetMeter();
  PlaySpin();
}

void SlotMachine::PressKey(CabinetKey key) {
  // Stop is handled before the busy check, so it can be asked for while the reels turn.
  if (key == CabinetKey::S) {
    state_.StopRequested = true;
    return;
  }
  if (Busy()) return;
  switch (key) {
    case CabinetKey::Enter:
    case CabinetKey::Space:
      PlaySpin();
      break;
    case CabinetKey::B:
      BetOne();
      break;
    case CabinetKey::M:
      BetMax();
      break;
    case CabinetKey::S:
    case CabinetKey::Other:
      break;
  }
}

bool SlotMachine::PressAt(int x, int y, int emblemWidth, int emblemHeight) {
  // The Stop button is honoured even while busy. The other buttons and the emblem answer only when
  // idle, so a busy machine returns false.
  if (ButtonArea(CabinetButton::Stop, scale_).Contains(x, y)) state_.StopRequested = true;
  if (Busy()) return false;
  if (ButtonArea(CabinetButton::Spin, scale_).Contains(x, y)) {
    PlaySpin();
  } else if (ButtonArea(CabinetButton::BetOne, scale_).Contains(x, y)) {
    BetOne();
  } else if (ButtonArea(CabinetButton::BetMax, scale_).Contains(x, y)) {
    BetMax();
  }
  return EmblemArea(scale_, emblemWidth, emblemHeight).Contains(x, y);
}

void SlotMachine::StartNewGame() {
  ResetToNewGame(state_);
  state_.Spinning = false;
  cabinet_.PaintCabinet();
}

void SlotMachine::ReleaseControlsAtStartup() {
  sounds_.StartFirstTrack();
  sounds_.PlayStartSound();
  state_.Spinning = false;
}

bool SlotMachine::GrantVersionBoxBarRolls() {
  // The rolls are set to one batch instead of being added, and true is returned only when none
  // were pending.
  const bool starts = state_.BarRolls == 0;
  state_.BarRolls = kBarRollsPerAward;
  state_.FreeRollMode = true;
  return starts;
}

}  // namespace zorvani
