// The figures the program is built with are the engine's computation, to the last bit: the
// written source loses nothing, and a build that skipped regenerating them would show here.
#include <gtest/gtest.h>

#include "BuiltExactFigures.h"
#include "ExactReturn.h"

namespace zorvani {
namespace {

TEST(BuiltExactFiguresTest, AreTheComputedFiguresExactly) {
  const std::vector<ExactFigures> built = BuiltExactFigures();
  const std::vector<ExactFigures> computed = ComputeExactFigures(GameReels(), AllowedBets());
  ASSERT_EQ(built.size(), computed.size());
  for (size_t i = 0; i < built.size(); ++i) {
    const ExactFigures& b = built[i];
    const ExactFigures& c = computed[i];
    EXPECT_EQ(b.bet, c.bet);
    for (auto field :
         {&ExactFigures::returnRate, &ExactFigures::hitFrequency, &ExactFigures::cherryRollsStarted,
          &ExactFigures::barRollsAwarded, &ExactFigures::bellPoolsPaid,
          &ExactFigures::cherryRollsPlayed, &ExactFigures::barRollsPlayed, &ExactFigures::lineWin,
          &ExactFigures::screenWin, &ExactFigures::cherryRollsWin, &ExactFigures::barRollsWin,
          &ExactFigures::bellPoolWin}) {
      EXPECT_EQ(b.*field, c.*field) << "bet " << c.bet;
    }
  }
}

}  // namespace
}  // namespace zorvani
