// The words a screen reader says after a settled run.

#include <gtest/gtest.h>

#include <limits>

#include "RunAnnouncement.h"

namespace zorvani {
namespace {

using S = SymbolId;

// Three Bells on the middle row (line 1), two Sevens in corners: the one paying line.
constexpr ReelWindowSymbols kBellLine = {S::Seven, S::Grapes,     S::Orange, S::Bell, S::Bell,
                                         S::Bell,  S::Watermelon, S::Orange, S::Seven};
// A lone Cherry in the top-left corner opens lines 2, 4 and 7 (one Cherry each).
constexpr ReelWindowSymbols kCornerCherry = {S::Cherry, S::Grapes, S::Orange,
                                             S::Bell,   S::Seven,  S::Grapes,
                                             S::Orange, S::Bell,   S::Watermelon};
// Three Sevens off every line: the sevens bonus only.
constexpr ReelWindowSymbols kScatteredSevens = {S::Seven,  S::Grapes, S::Orange,
                                                S::Bell,   S::Lemon,  S::Seven,
                                                S::Orange, S::Seven,  S::Watermelon};
// This window has a single Seven and no paying line. It serves as the plain no-win window, and the
// cases that use it take their words from the report alone.
constexpr ReelWindowSymbols kNothing = {S::Seven,  S::Grapes,     S::Orange,
                                        S::Bell,   S::Watermelon, S::Grapes,
                                        S::Orange, S::Bell,       S::Watermelon};
// Bar Roll strips: Triple 7s on the top row award Bar Rolls, mixed bars on the middle row pay.
constexpr ReelWindowSymbols kBarRollWin = {S::TripleSeven,    S::TripleSeven,    S::TripleSeven,
                                           S::BonusSingleBar, S::BonusDoubleBar, S::BonusTripleBar,
                                           S::Blank,          S::Blank,          S::Blank};

// The window supplies the symbols named for each paying line; the report supplies the strip set,
// the Bell Pool, the awards and the credits.
struct AnnouncementCase {
  const char* what;
  ReelWindowSymbols window;
  RunReport run;
  const char* expected;
};

// Fills only the fields the announcement reads. The trailing arguments default to 0, so each case
// names only what it pays or awards.
RunReport Report(StripSet set, int32_t bet, int32_t credits, int32_t bellPool = 0,
                 int32_t cherryRolls = 0, int32_t barRolls = 0, int64_t lineWin = 0,
                 int64_t screenWin = 0) {
  RunReport run;
  run.set = set;
  run.bet = bet;
  run.creditsAfter = credits;
  run.bellPoolPaid = bellPool;
  run.cherryRollsAwarded = cherryRolls;
  run.barRollsAwarded = barRolls;
  run.lineWin = lineWin;
  run.screenWin = screenWin;
  return run;
}

TEST(RunAnnouncementTest, SaysWhatTheRunPaidAndTheCredits) {
  // The words come in this order: the Cherry Roll or Bar Roll prefix, the paying lines by number,
  // the sevens bonus, the Bell Pool, the awards, then the credits. "No win." is still followed by
  // any award. In the Bar Roll case, the 110 is 10 + 100.
  const AnnouncementCase cases[] = {
      {"one line", kBellLine, Report(StripSet::Base, 8, 1085, 0, 0, 0, 15),
       "Line 1: three Bells, 15 credits. Credits 1,085."},
      {"the line at three coins with the Bell Pool", kBellLine,
       Report(StripSet::Base, 24, 1151, 106, 0, 0, 45),
       "Line 1: three Bells, 45 credits. Bell Pool: 106 credits. Credits 1,151."},
      {"lines in their order", kCornerCherry, Report(StripSet::Base, 8, 6, 0, 0, 0, 6),
       "Line 2: one Cherry, 2 credits. Line 4: one Cherry, 2 credits. Line 7: one Cherry, 2 "
       "credits. Credits 6."},
      {"the sevens bonus", kScatteredSevens, Report(StripSet::Base, 8, 16, 0, 0, 0, 0, 16),
       "Sevens bonus, 3 Sevens: 16 credits. Credits 16."},
      {"nothing", kNothing, Report(StripSet::Base, 8, 992), "No win. Credits 992."},
      {"cherry rolls set going without a win", kNothing, Report(StripSet::Base, 8, 992, 0, 1),
       "No win. 1 Cherry Roll won. Credits 992."},
      {"a bar roll that wins and awards more", kBarRollWin,
       Report(StripSet::BarRolls, 8, 2000, 0, 0, 7, 110),
       "Bar Roll. Line 1: any three Bars, 10 credits. Line 2: three Triple 7s, 100 credits. "
       "7 Bar Rolls won. Credits 2,000."},
      {"a cherry roll", kNothing, Report(StripSet::CherryRolls, 8, 12),
       "Cherry Roll. No win. Credits 12."},
  };
  for (const AnnouncementCase& c : cases) {
    EXPECT_EQ(RunAnnouncement(c.window, c.run), c.expected) << c.what;
  }
}

TEST(RunAnnouncementTest, NumbersAreGroupedByThousands) {
  // Digits are grouped in threes from the right, and the sign is kept. The int64 minimum is the
  // one value whose magnitude has no positive int64, and it must still print in full.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1085, "1,085"},
      {-2000, "-2,000"},
      {123456789, "123,456,789"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(GroupedNumber(value), expected) << value;
}

TEST(RunAnnouncementTest, SymbolsAndLinesAreSpokenAsWords) {
  // Symbol names are split at their capitals into spoken words. A mixed bar line is spoken as any
  // three Bars and a cherry pair as two Cherries. A line whose first cell is not a Cherry is
  // spoken as empty text.
  EXPECT_EQ(SpokenSymbolName(S::BonusTripleBar), "Bonus Triple Bar");
  EXPECT_EQ(SpokenSymbolName(S::TripleSeven), "Triple Seven");
  EXPECT_EQ(SpokenSymbolName(S::Blank), "Blank");
  EXPECT_EQ(SpokenLineWin(S::TripleBar, S::SingleBar, S::DoubleBar), "any three Bars");
  EXPECT_EQ(SpokenLineWin(S::Cherry, S::Cherry, S::Lemon), "two Cherries");
  EXPECT_EQ(SpokenLineWin(S::Lemon, S::Cherry, S::Cherry), "");
}

}  // namespace
}  // namespace zorvani
