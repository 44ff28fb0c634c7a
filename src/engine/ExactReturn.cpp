/*
 * Analyses the base, Cherry Rolls and Bar Rolls reel sets, checks that the rules fit the method,
 * solves the two countdowns and turns the per-spin rates into figures for each bet. Everything
 * that does not depend on the bet is worked out once, before the bet loop. The game's own figures
 * are published once through a shared once-flag. Whichever of GameExactFigures and
 * UseGameExactFigures runs it first fixes them, and an atomic pointer lets GameExactFiguresIfReady
 * read them without blocking.
 */
#include "ExactReturn.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "CountdownCycle.h"

namespace zorvani {
namespace {

void RequireInertFreeRespins(const ReelSetOutcomes& outcomes) {
  // Any entry past the zero-step slot counts as moving a countdown, even one whose probability is
  // zero.
  const bool movesCountdowns = outcomes.cherriesTaken.size() > 1 || outcomes.bellsTaken.size() > 1;
  if (movesCountdowns || outcomes.sevens > 0) {
    throw std::domain_error("a free re-spin moves a countdown or feeds the Bell Pool");
  }
}

// A line that moves a counter must pay, so every feature start comes with a win and the paying
// share of the paid run is the share of paid spins that win anything.
void RequireFeaturesStartWithAWin() {
  for (int a = 0; a < kSymbolCount; ++a) {
    for (int b = 0; b < kSymbolCount; ++b) {
      for (int c = 0; c < kSymbolCount; ++c) {
        const LineMatch match =
            MatchLine(static_cast<SymbolId>(a), static_cast<SymbolId>(b), static_cast<SymbolId>(c));
        const CounterMoves moves = MovesOf(match.effect);
        const bool moves_any =
            moves.cherriesTaken != 0 || moves.bellsTaken != 0 || moves.barRollsAwarded != 0;
        if (moves_any && match.multiplier <= 0) {
          throw std::domain_error("a feature can start without a win");
        }
      }
    }
  }
}

}  // namespace

MachineReels GameReels() {
  return {ReelsOf(StripSet::Base), ReelsOf(StripSet::CherryRolls), ReelsOf(StripSet::BarRolls)};
}

std::vector<int32_t> AllowedBets() {
  std::vector<int32_t> bets;
  for (int32_t bet = kCoinsPerPress; bet <= kMaxBet; bet += kCoinsPerPress) bets.push_back(bet);
  return bets;
}

std::vector<ExactFigures> ComputeExactFigures(const MachineReels& reels,
                                              const std::vector<int32_t>& bets) {
  RequireFeaturesStartWithAWin();
  const ReelSetOutcomes base = AnalyseReelSet(reels.base);
  const ReelSetOutcomes cherry = AnalyseReelSet(reels.cherryRolls);
  const ReelSetOutcomes bar = AnalyseReelSet(reels.barRolls);
  RequireInertFreeRespins(cherry);
  RequireInertFreeRespins(bar);
  // barRollsPlayed divides by one minus this value, so at 1 or more the series of Bar Rolls owing
  // Bar Rolls has no finite sum.
  if (bar.barRollsAwarded >= 1.0) throw std::domain_error("Bar Rolls that never end");

  const CountdownRates cherries = SolveCountdown(kCherryCountdownStart, base.cherriesTaken);
  const CountdownRates bells = SolveCountdown(kBellCountdownStart, base.bellsTaken);
  // Bar Rolls played x solves x = owed by base and Cherry Rolls + x times what one Bar Roll owes;
  // with 0.014 owed and 0.3 per roll, x = 0.014 / 0.7 = 0.02.
  const double cherryRollsPlayed = cherries.owedPerSpin;
  // Bar Rolls owed by the paid run and the Cherry Rolls, and by themselves in turn.
  const double barRollsPlayed =
      (base.barRollsAwarded + cherryRollsPlayed * cherry.barRollsAwarded) /
      (1.0 - bar.barRollsAwarded);

  // The paying share depends on the bet only through which lines are played.
  std::map<int32_t, double> payingShare;
  std::vector<ExactFigures> figures;
  for (int32_t bet : bets) {
    // Checked per bet, so a bad bet late in the list throws away the figures already built.
    if (bet < kCoinsPerPress) throw std::invalid_argument("a bet below one coin per line");
    const LineStake stake = StakeOf(bet);
    ExactFigures f;
    f.bet = bet;
    // Bets with the same number of lines played reuse one PayingShare result.
    auto share = payingShare.find(stake.LinesPlayed);
    if (share == payingShare.end()) {
      share = payingShare.emplace(stake.LinesPlayed, PayingShare(reels.base, stake)).first;
    }
    f.hitFrequency = share->second;
    f.cherryRollsStarted = cherries.payoutsPerSpin;
    f.bellPoolsPaid = bells.payoutsPerSpin;
    f.cherryRollsPlayed = cherryRollsPlayed;
    f.barRollsPlayed = barRollsPlayed;
    // Total Bar Rolls owed per spin over the batch size gives awards; 0.07 rolls owed is 0.07 / 7
    // = 0.01 awards per paid spin.
    f.barRollsAwarded = (base.barRollsAwarded + cherryRollsPlayed * cherry.barRollsAwarded +
                         barRollsPlayed * bar.barRollsAwarded) /
                        kBarRollsPerAward;
    f.lineWin = base.ExpectedLineWin(stake);
    f.screenWin = base.ExpectedScreenWin(stake);
    f.cherryRollsWin = cherryRollsPlayed * cherry.ExpectedWin(stake);
    f.barRollsWin = barRollsPlayed * bar.ExpectedWin(stake);
    // Everything the sevens feed in comes back out, plus the restart amount at every payout.
    f.bellPoolWin = stake.CoinsPerLine * base.sevens + kBellPoolStart * bells.payoutsPerSpin;
    // For example, 60 coins won per spin at a bet of 64 gives a return rate of 0.9375.
    f.returnRate = f.WonPerSpin() / bet;
    figures.push_back(f);
  }
  return figures;
}

namespace {
std::once_flag figuresOnce;
std::vector<ExactFigures> gameFigures;
std::atomic<const std::vector<ExactFigures>*> readyFigures{nullptr};

// The vector is filled before the pointer is stored with release, so a reader whose acquire load
// sees the pointer also sees the full vector.
void Publish(std::vector<ExactFigures> figures) {
  gameFigures = std::move(figures);
  readyFigures.store(&gameFigures, std::memory_order_release);
}
}  // namespace

const std::vector<ExactFigures>& GameExactFigures() {
  // Callers racing here wait for the one that runs; if the computation throws, the flag stays
  // unset and the next call tries again.
  std::call_once(figuresOnce, [] { Publish(ComputeExactFigures(GameReels(), AllowedBets())); });
  return gameFigures;
}

bool UseGameExactFigures(std::vector<ExactFigures> figures) {
  bool used = false;
  // Once the figures are published, or while they are being computed, the lambda does not run and
  // the handed-in figures are dropped.
  std::call_once(figuresOnce, [&] {
    Publish(std::move(figures));
    used = true;
  });
  return used;
}

std::optional<ExactFigures> GameExactFiguresIfReady(int32_t bet) {
  const std::vector<ExactFigures>* figures = readyFigures.load(std::memory_order_acquire);
  if (figures == nullptr) return std::nullopt;
  for (const ExactFigures& f : *figures) {
    if (f.bet == bet) return f;
  }
  return std::nullopt;
}

ExactFigures GameExactFiguresAt(int32_t bet) {
  for (const ExactFigures& f : GameExactFigures()) {
    if (f.bet == bet) return f;
  }
  // A bet outside the allowed list is recomputed on every call and never cached, and a bet below
  // one coin per line throws.
  return ComputeExactFigures(GameReels(), {bet}).front();
}

}  // namespace zorvani
