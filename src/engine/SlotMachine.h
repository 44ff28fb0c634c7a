#pragma once
// The game's play: the spin command with its reel runs and free re-spins, the settlement with
// its count-up, the betting commands and the cabinet's keys and clicks. It drives the display,
// sounds and time only through the ports, so a whole spin runs in tests in fake time.
//
// A spin is synchronous and re-entrant: PlaySpin returns after the last free re-spin is settled,
// and between animation steps and count-up ticks the event pump runs the window's handlers, which
// may call back in here. Spinning is the guard the handlers test; a second spin can never start
// inside a running one, even if something clears Spinning in the middle of it.

#include <array>
#include <functional>
#include <vector>

#include "Cabinet.h"
#include "ControlAreas.h"
#include "EventPump.h"
#include "GameState.h"
#include "LineFlash.h"
#include "Messages.h"
#include "Random.h"
#include "ReelStrips.h"
#include "ReelWindowEvaluation.h"
#include "RunReport.h"
#include "ScreenScale.h"
#include "Sounds.h"

namespace zorvani {

struct EnginePorts {
  Cabinet& cabinet;
  Sounds& sounds;
  EventPump& pump;
  Messages& messages;
};

struct SettlementResults {
  std::array<int32_t, kLineCount> LineWin{};
  int32_t SpinWin = 0;
};

// The keys the cabinet answers to; letters in either case map to the same key.
enum class CabinetKey { Enter, Space, B, M, S, Other };

inline constexpr const char* kNoBetMessage = "No bet was placed!";
inline constexpr const char* kOutOfCreditsMessage = "You are out of credits...better borrow some!";

class SlotMachine {
 public:
  SlotMachine(GameState& state, EnginePorts ports, Random random);

  // Screen geometry the spin needs: the scale (the roll advances ScreenScale(61) per step) and
  // the height of the scaled blur strip, from which each reel's starting offset is drawn.
  void SetReelGeometry(ScreenScale scale, int blurStripHeight);

  // Spin command: places the automatic bet if none is on the table, runs the reels, settles, and
  // plays every owed free re-spin. Does nothing while the game is busy.
  void PlaySpin();
  void BetOne();
  void BetMax();
  void PressKey(CabinetKey key);
  // Any mouse button at client pixel (x, y). Returns true when the click lands on the emblem
  // while the game is idle (the caller opens the games page).
  bool PressAt(int x, int y, int emblemWidth = kEmblemWidth, int emblemHeight = kEmblemHeight);

  // Puts the strips of the next reel run in place, before every run and once at start-up: an
  // owed Cherry Roll's (one is taken, and the cherry countdown starts again), else an owed Bar
  // Roll's, else the base game's (a cherry countdown that has run out starts again).
  void ChooseStripsForNextRun();
  // The settlement of the reel run that has just stopped.
  void EvaluateSpin();
  // Moves SpinWin into the credits step by step; `shown` is where the Winnings meter starts.
  void CountUpWin(int32_t shown);
  // Waits while the window keeps processing events.
  void PauseWithEvents(double seconds);

  // New Game; may come from the menu at any moment.
  void StartNewGame();
  // The start-up tick: music, the start sound, and the controls are released.
  void ReleaseControlsAtStartup();
  // After the version box: seven Bar Rolls for the next spin (or the running one). True when
  // that starts a batch (none were owed), false when it only tops one up.
  bool GrantVersionBoxBarRolls();

  // The window is closing: the running spin and its owed free re-spins finish at once, without
  // animation, win sound or count-up pauses, so that nothing bet or won is lost.
  void FinishSpinQuickly() { finishing_ = true; }

  // Told true when a spin starts and false when it has ended with all its free re-spins, so the
  // window can lock the commands that must not run in the middle of one.
  void SetSpinListener(std::function<void(bool)> listener) { spinListener_ = std::move(listener); }
  // Told after every settlement what that reel run won and set going.
  void SetRunListener(std::function<void(const RunReport&)> listener) {
    runListeners_.clear();
    AddRunListener(std::move(listener));
  }
  // One more listener, told after those already there.
  void AddRunListener(std::function<void(const RunReport&)> listener) {
    runListeners_.push_back(std::move(listener));
  }

  // Busy: the spin, bet and emblem controls are ignored.
  bool Busy() const { return state_.Spinning || spinInProgress_; }
  bool SpinInProgress() const { return spinInProgress_; }

  SymbolId ShownSymbol(int reelIndex) const;
  ReelWindowSymbols ReelWindow() const;
  const ActiveStrips& Strips() const { return *strips_; }
  StripSet CurrentStripSet() const { return stripSet_; }
  const LineFlashState& Flash() const { return flash_; }
  LineFlashState& Flash() { return flash_; }
  // What the last settlement won; SpinWin is what its count-up still has to pay.
  SettlementResults& Results() { return results_; }
  const SettlementResults& Results() const { return results_; }

 private:
  void RunReels();
  void AnimateStep(int& step, std::array<int, kReelCount>& rollOffset);
  // Places AutomaticBet (GameState.h) on the table; false when the credits cover none.
  bool TakeAutomaticBet();
  void ApplyFeatureCounters(const ReelWindowEvaluation& result);
  void ApplyLine(int line, const LineResult& result);
  int32_t PayBellPoolIfDue();
  int32_t AwardCherryRollsIfDue();
  void BookFreeRollWin(int32_t win);

  GameState& state_;
  Cabinet& cabinet_;
  Sounds& sounds_;
  EventPump& pump_;
  Messages& messages_;
  Random random_;
  ScreenScale scale_;
  int blurStripHeight_ = kBlurStripHeight;

  const ActiveStrips* strips_ = &StripsOf(StripSet::Base);
  StripSet stripSet_ = StripSet::Base;
  LineFlashState flash_;
  SettlementResults results_;
  bool spinInProgress_ = false;
  bool finishing_ = false;
  bool paidRun_ = false;  // the settlement running is the paid run's
  std::function<void(bool)> spinListener_;
  std::vector<std::function<void(const RunReport&)>> runListeners_;
};

}  // namespace zorvani
