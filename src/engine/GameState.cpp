#include "GameState.h"

namespace zorvani {

int32_t BetOnOffer(const GameState& state) {
  if (state.Bet > 0) return state.Bet;
  if (state.LastBet > 0) return state.LastBet;
  return state.CoinsPerLine * state.LinesPlayed;
}

void ResetToNewGame(GameState& state) {
  state.TotalBets = 0;
  state.Credits = 1000;
  state.Borrowed = 1000;
  state.Cherries = kCherryCountdownStart;
  state.Bells = kBellCountdownStart;
  state.Spins = 0;
  state.Bonus = 0;
  state.CherryWon = 0;
  state.BarRollsWon = 0;
  state.BonusPoolWon = 0;
  state.BonusPool = kBellPoolStart;
}

}  // namespace zorvani
