#pragma once
// The machine's exact long-run return, computed from the strips, paytable, screen pays and
// feature rules the game plays with. Between paid spins the game's memory is the two countdowns
// and the Bell Pool; the countdowns are solved by their renewal cycles, and the pool needs no
// state at all: in the long run it pays out everything fed into it plus its restart amount once
// per payout. Free re-spins never move the countdowns or feed the pool (checked), so each of
// them is worth the same expected amount wherever it falls.

#include <cstdint>
#include <optional>
#include <vector>

#include "ReelSetOutcomes.h"

namespace zorvani {

struct MachineReels {
  ReelSymbols base;
  ReelSymbols cherryRolls;
  ReelSymbols barRolls;
};

// The reels the game plays.
MachineReels GameReels();

// Long-run figures for one bet played on every paid spin. Rates are per paid spin.
struct ExactFigures {
  int32_t bet = 0;
  double returnRate = 0;          // coins won over coins paid
  double hitFrequency = 0;        // share of paid spins that win anything
  double cherryRollsStarted = 0;  // base runs that owe Cherry Rolls
  double barRollsAwarded = 0;     // lines of three TripleSeven, each owing a batch of Bar Rolls
  double bellPoolsPaid = 0;
  double cherryRollsPlayed = 0;
  double barRollsPlayed = 0;
  // Coins won, by kind.
  double lineWin = 0;    // lines of the paid run
  double screenWin = 0;  // screen pays of the paid run
  double cherryRollsWin = 0;
  double barRollsWin = 0;
  double bellPoolWin = 0;

  double WonPerSpin() const {
    return lineWin + screenWin + cherryRollsWin + barRollsWin + bellPoolWin;
  }
};

// The bets the controls allow: 8, 16, ..., 64.
std::vector<int32_t> AllowedBets();

// Throws std::domain_error when the rules fall outside what the method handles (a free re-spin
// that moves a countdown or feeds the pool, Bar Rolls that on average owe one or more Bar Rolls,
// a countdown that never ends) and std::invalid_argument for an empty reel.
std::vector<ExactFigures> ComputeExactFigures(const MachineReels& reels,
                                              const std::vector<int32_t>& bets);

// The game's figures for every allowed bet, computed once on first use (thread-safe), unless
// UseGameExactFigures handed them in first.
const std::vector<ExactFigures>& GameExactFigures();
// Hands in the game's figures worked out beforehand (the program's are computed when it is
// built), so that GameExactFigures never spends its second of CPU. Returns false, changing
// nothing, once the figures are known.
bool UseGameExactFigures(std::vector<ExactFigures> figures);
// The game's figures at `bet`; a bet the controls do not place is computed on demand.
ExactFigures GameExactFiguresAt(int32_t bet);
// The same without waiting: empty until GameExactFigures has finished (on whatever thread).
std::optional<ExactFigures> GameExactFiguresIfReady(int32_t bet);

}  // namespace zorvani
