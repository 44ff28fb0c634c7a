/*
 * Chooses the bet a spin would place from the table, the last bet and the credits, and resets
 * saved numbers through kSavedNumbers' member pointers.
 */
#include "GameState.h"

#include "SavedFields.h"

namespace zorvani {

int32_t AutomaticBet(const GameState& state) {
  if (state.LastBet > 0 && state.Credits >= state.LastBet) return state.LastBet;
  // Multiplied in 64 bits, so a large product cannot overflow before being compared with the
  // credits.
  const int64_t perLine = int64_t{state.CoinsPerLine} * state.LinesPlayed;
  if (perLine <= state.Credits) return static_cast<int32_t>(perLine);
  return 0;
}

int32_t BetOnOffer(const GameState& state) {
  if (state.Bet > 0) return state.Bet;
  if (const int32_t automatic = AutomaticBet(state); automatic > 0) return automatic;
  if (state.LastBet > 0) return state.LastBet;
  return state.CoinsPerLine * state.LinesPlayed;
}

void ResetToNewGame(GameState& state) {
  for (const SavedNumber& number : kSavedNumbers) state.*number.Field = number.Fresh;
}

}  // namespace zorvani
