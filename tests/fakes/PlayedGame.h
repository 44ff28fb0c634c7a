#pragma once
// A game whose every saved number differs from a fresh game's and, by `offset`, from the other
// games': what the saved-game tests write and expect back.

#include "GameState.h"

namespace zorvani::fakes {

inline GameState PlayedGame(int32_t offset = 0, int32_t credits = 4321) {
  GameState game;
  game.Credits = credits + offset;
  game.Borrowed = 3000 + offset;
  game.Spins = 77 + offset;
  game.TotalBets = 1234 + offset;
  game.Bonus = 250 + offset;
  game.Cherries = -4;
  game.Bells = 1;
  game.BonusPool = 95 + offset;
  game.BonusPoolWon = 400 + offset;
  game.CherryWon = 60 + offset;
  game.BarRollsWon = 35 + offset;
  return game;
}

}  // namespace zorvani::fakes
