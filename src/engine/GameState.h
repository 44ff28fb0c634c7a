#pragma once
// The one record of the game's numbers and flags. One instance lives as long as the main window;
// every part of the game reads and writes its fields directly. The member initialisers are the
// values the record has when the window is created, before the saved game is resumed.

#include <array>
#include <cstdint>
#include <string>

namespace zorvani {

inline constexpr int kReelCount = 9;
inline constexpr int kStripLength = 30;
inline constexpr int kMaxGameNameLength = 30;
inline constexpr int kMaxGameDateLength = 10;

// The bets the controls place: BET ONE adds one coin on each of the eight lines, up to the most.
inline constexpr int32_t kCoinsPerPress = 8;
inline constexpr int32_t kMaxBet = 64;

// A new game's bankroll, all of it borrowed.
inline constexpr int32_t kStartingCredits = 1000;

// Where the features' countdowns and the Bell Pool start again once they have paid out.
inline constexpr int32_t kCherryCountdownStart = 6;
inline constexpr int32_t kBellCountdownStart = 3;
inline constexpr int32_t kBellPoolStart = 50;

struct GameState {
  // Saved with the game: kSavedTexts and kSavedNumbers (SavedFields.h) list them with a new
  // game's values.
  int32_t Credits = kStartingCredits;
  int32_t Borrowed = 0;
  int32_t Spins = 0;
  int32_t TotalBets = 0;
  int32_t Bonus = 0;  // screen pays won (sevens bonus and all-fruit)
  int32_t Cherries = kCherryCountdownStart;
  int32_t Bells = kBellCountdownStart;
  int32_t BonusPool = 0;
  int32_t BonusPoolWon = 0;  // Bell Pool paid out
  int32_t CherryWon = 0;     // won on Cherry Rolls
  int32_t BarRollsWon = 0;   // won on Bar Rolls
  std::string GameName;
  std::string GameDate;

  // The spin being prepared or played; never saved.
  int32_t Bet = 0;
  int32_t LastBet = 0;
  int32_t CoinsPerLine = 1;
  int32_t LinesPlayed = 8;
  // Strip position 1..30 shown by reel k + 1 (reels in reading order of the reel window).
  std::array<int32_t, kReelCount> ReelStop = {1, 11, 11, 7, 6, 11, 1, 7, 1};
  int32_t CherryRolls = 0;
  int32_t BarRolls = 0;
  bool FreeRollMode = false;

  // The controls stay locked until the start-up tick releases them.
  bool Spinning = true;
  bool StopRequested = false;
};

// The bet SPIN places when the table is empty: the last bet when the credits cover it, else coins
// per line x lines played (as the last settlement left them; 8 before any) when they cover that,
// else none (0).
int32_t AutomaticBet(const GameState& state);

// The bet the next spin would play if the player pressed SPIN now: the coins on the table, else
// the automatic bet. When the credits cover no bet, the one SPIN would place once they do: the
// last bet, else coins per line x lines played.
int32_t BetOnOffer(const GameState& state);

// New Game: every saved number back to a new game's value (a fresh bankroll, all of it borrowed,
// and the feature counters reset). The bet on the table, the last bet, the reels, owed free
// re-spins and the game's name and date are kept.
void ResetToNewGame(GameState& state);

}  // namespace zorvani
