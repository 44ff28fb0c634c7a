#include "GameState.h"

namespace zorvani {

void ResetToNewGame(GameState& state) {
  state.TotalBets = 0;
  state.Credits = 1000;
  state.Borrowed = 1000;
  state.Cherries = 6;
  state.Bells = 3;
  state.Spins = 0;
  state.Bonus = 0;
  state.CherryWon = 0;
  state.BarRollsWon = 0;
  state.BonusPoolWon = 0;
  state.BonusPool = 50;
}

}  // namespace zorvani
