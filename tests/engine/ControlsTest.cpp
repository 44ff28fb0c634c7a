// The betting commands, the automatic bet, the keys and the hit rectangles, and what the game
// ignores while it is busy.

#include <gtest/gtest.h>

#include "ControlAreas.h"
#include "EngineHarness.h"

namespace zorvani {
namespace {

using fakes::EngineHarness;

// SPIN plays the coins on the table, else the automatic bet; what the payoff chart and the
// statistics offer as the next bet is what SPIN then plays, and when SPIN can place no bet, the
// bet it would place once the credits cover it.
TEST(ControlsTest, AutomaticBetIsTheBetOnOffer) {
  struct Case {
    const char* name;
    int32_t credits, bet, lastBet, coinsPerLine;
    int32_t barRollsOwed;  // from the version box: the paid spin is played on Bar Roll strips
    int32_t played;        // 0: "No bet was placed!"
    int32_t offered;
  };
  const Case cases[] = {
      {"first spin plays one coin a line", 1000, 0, 0, 1, 0, 8, 8},
      {"last bet again", 1000, 0, 40, 5, 0, 40, 40},
      {"last bet exactly covered", 40, 0, 40, 5, 0, 40, 40},
      {"last bet one short, coins x lines too", 39, 0, 40, 5, 0, 0, 40},
      {"coins on the table, not the last bet on top", 1000, 24, 64, 8, 0, 24, 24},
      {"coins on the table beyond the credits left", 0, 16, 64, 8, 0, 16, 16},
      {"last bet not covered, nor coins x lines", 40, 0, 64, 8, 0, 0, 64},
      {"last bet not covered, smaller coins x lines is", 40, 0, 64, 2, 0, 16, 16},
      {"nothing covered", 7, 0, 0, 1, 0, 0, 8},
      {"exactly covered", 8, 0, 0, 1, 0, 8, 8},
      {"no credits, no last bet", 0, 0, 0, 1, 0, 0, 8},
      {"no credits, a last bet", 0, 0, 24, 3, 0, 0, 24},
      {"free-roll mode still takes the last bet", 1000, 0, 16, 2, 7, 16, 16},
      {"free-roll mode, nothing covered", 5, 0, 16, 2, 7, 0, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    h.state.Credits = c.credits;
    h.state.Bet = c.bet;
    h.state.LastBet = c.lastBet;
    h.state.CoinsPerLine = c.coinsPerLine;
    if (c.barRollsOwed > 0) h.machine.GrantVersionBoxBarRolls();
    ASSERT_EQ(h.state.BarRolls, c.barRollsOwed);
    if (c.bet == 0) {
      EXPECT_EQ(AutomaticBet(h.state), c.played);
    }
    EXPECT_EQ(BetOnOffer(h.state), c.offered);

    int32_t paidBet = 0;
    h.machine.SetRunListener([&paidBet](const RunReport& run) {
      if (run.paidRun) paidBet = run.bet;
    });
    h.machine.PlaySpin();
    if (c.played == 0) {
      EXPECT_EQ(h.log.Lines(),
                (std::vector<std::string>{"StartPendingTrack", "Message No bet was placed!"}));
      EXPECT_EQ(h.state.Credits, c.credits);
      EXPECT_EQ(h.state.Spins, 0);
      EXPECT_EQ(h.state.LastBet, c.lastBet);
      EXPECT_EQ(paidBet, 0);
    } else {
      EXPECT_EQ(paidBet, c.played);
      // Every reel run of the spin adds the bet to TotalBets.
      if (c.barRollsOwed == 0) {
        EXPECT_EQ(h.state.TotalBets, c.played);
      }
      EXPECT_EQ(h.state.LastBet, c.played);
      EXPECT_EQ(h.state.CoinsPerLine, c.played / 8);
      EXPECT_EQ(h.state.Bet, 0);
    }
  }
}

TEST(ControlsTest, BetOne) {
  {
    EngineHarness h;
    h.state.Credits = 7;
    h.machine.BetOne();
    EXPECT_EQ(h.log.Lines(),
              std::vector<std::string>{"Message You are out of credits...better borrow some!"});
    EXPECT_EQ(h.state.Credits, 7);
    EXPECT_EQ(h.state.Bet, 0);
  }
  {
    EngineHarness h;
    h.state.Credits = 8;
    h.machine.BetOne();
    EXPECT_EQ(h.state.Bet, 8);
    EXPECT_EQ(h.state.Credits, 0);
    EXPECT_EQ(h.log.Count("PlayCoinSound"), 8);
    EXPECT_EQ(h.log.Count("DrawCreditsMeter"), 8);  // the meters count single credits
    EXPECT_EQ(h.log.Lines().front(), "StopLineFlashing");
    EXPECT_EQ(h.state.Spins, 0);
  }
  {
    // Seven presses build 56; the eighth reaches 64 and spins without SPIN.
    EngineHarness h;
    for (int press = 1; press <= 7; ++press) h.machine.BetOne();
    EXPECT_EQ(h.state.Bet, 56);
    EXPECT_EQ(h.state.Spins, 0);
    h.machine.PressKey(CabinetKey::B);
    EXPECT_EQ(h.state.Spins, 1);
    EXPECT_EQ(h.state.LastBet, 64);
    EXPECT_EQ(h.state.TotalBets, 64);
  }
  {
    // Two presses, then SPIN plays 16.
    EngineHarness h;
    h.state.LastBet = 40;
    h.machine.BetOne();
    h.machine.BetOne();
    h.machine.PlaySpin();
    EXPECT_EQ(h.state.TotalBets, 16);
    EXPECT_EQ(h.state.LastBet, 16);
  }
}

TEST(ControlsTest, BetMax) {
  struct Case {
    const char* name;
    int32_t credits, bet;
    bool spins;
    int32_t creditsLeftBeforeWin;
  };
  const Case cases[] = {
      {"63 credits, empty table", 63, 0, false, 63},
      {"64 credits, empty table", 64, 0, true, 0},
      {"16 on the table, 64 on the meter", 64, 16, true, 16},
      {"16 on the table, 60 on the meter", 60, 16, false, 60},
  };
  for (const Case& c : cases) {
    EngineHarness h;
    h.state.Credits = c.credits;
    h.state.Bet = c.bet;
    int32_t creditsAtFirstStep = -1;
    h.pump.OnEveryPump([&] {
      if (creditsAtFirstStep < 0) creditsAtFirstStep = h.state.Credits;
    });
    h.machine.BetMax();
    EXPECT_EQ(h.log.Lines().front(), "StopLineFlashing") << c.name;
    EXPECT_EQ(h.log.Count("PlayCoinSound"), 0) << c.name;
    if (c.spins) {
      EXPECT_EQ(h.state.TotalBets, 64) << c.name;
      EXPECT_EQ(creditsAtFirstStep, c.creditsLeftBeforeWin) << c.name;
    } else {
      EXPECT_EQ(h.log.Lines().size(), 1u) << c.name;
      EXPECT_EQ(h.state.Credits, c.creditsLeftBeforeWin) << c.name;
      EXPECT_EQ(h.state.Bet, c.bet) << c.name;
    }
  }
}

TEST(ControlsTest, KeysWhileIdleAndWhileBusy) {
  struct Case {
    CabinetKey key;
    int32_t betAfter;
    int32_t spinsAfter;
  };
  const Case cases[] = {{CabinetKey::Enter, 0, 1}, {CabinetKey::Space, 0, 1},
                        {CabinetKey::B, 8, 0},     {CabinetKey::M, 0, 1},
                        {CabinetKey::S, 0, 0},     {CabinetKey::Other, 0, 0}};
  for (const Case& c : cases) {
    EngineHarness idle;
    idle.machine.PressKey(c.key);
    EXPECT_EQ(idle.state.Bet, c.betAfter);
    EXPECT_EQ(idle.state.Spins, c.spinsAfter);

    EngineHarness starting;  // the first 250 ms: controls still locked
    starting.state.Spinning = true;
    starting.machine.PressKey(c.key);
    EXPECT_EQ(starting.state.Bet, 0);
    EXPECT_EQ(starting.state.Spins, 0);
    EXPECT_EQ(starting.state.StopRequested, c.key == CabinetKey::S);
  }
}

TEST(ControlsTest, ScreenScaleTruncatesTheExactProduct) {
  struct Case {
    int width, design, pixels;
  };
  for (const Case c :
       {Case{800, 271, 271}, Case{1024, 76, 97}, Case{1024, 271, 346}, Case{1366, 76, 129},
        Case{1366, 800, 1366}, Case{1920, 61, 146}, Case{640, 61, 48}}) {
    EXPECT_EQ(ScreenScale(c.width)(c.design), c.pixels) << c.width << " " << c.design;
  }
}

TEST(ControlsTest, HitRectanglesScaleWithTheScreen) {
  struct Case {
    int width;
    CabinetButton button;
    AreaRect expected;
  };
  const Case cases[] = {
      {800, CabinetButton::Spin, {582, 656, 283, 339}},
      {800, CabinetButton::BetMax, {582, 656, 474, 530}},
      {1024, CabinetButton::Spin, {744, 839, 362, 433}},
      {1024, CabinetButton::Stop, {744, 839, 441, 513}},
      {1024, CabinetButton::BetOne, {744, 839, 523, 595}},
      {1024, CabinetButton::BetMax, {744, 839, 606, 678}},
      {1600, CabinetButton::Stop, {1164, 1312, 690, 802}},
  };
  for (const Case& c : cases) {
    const AreaRect r = ButtonArea(c.button, ScreenScale(c.width));
    EXPECT_EQ(std::tie(r.left, r.right, r.top, r.bottom),
              std::tie(c.expected.left, c.expected.right, c.expected.top, c.expected.bottom))
        << c.width;
  }
  struct EmblemCase {
    int width;
    AreaRect expected;
  };
  for (const EmblemCase& c :
       {EmblemCase{1024, {27, 152, 12, 82}}, EmblemCase{800, {7, 132, 10, 80}}}) {
    const AreaRect e = EmblemArea(ScreenScale(c.width), kEmblemWidth, kEmblemHeight);
    EXPECT_EQ(std::tie(e.left, e.right, e.top, e.bottom),
              std::tie(c.expected.left, c.expected.right, c.expected.top, c.expected.bottom))
        << c.width;
  }
}

// A button answers clicks wherever it is drawn (its picture inside its hit area), and no click
// reaches two buttons.
TEST(ControlsTest, EachButtonIsDrawnInsideItsOwnHitArea) {
  for (const ButtonGeometry& button : kButtons) {
    SCOPED_TRACE(static_cast<int>(IndexOf(button.button)));
    const AreaRect& hit = button.hit;
    const DesignPoint& drawn = button.drawn;
    EXPECT_TRUE(hit.Contains(drawn.x, drawn.y));
    EXPECT_TRUE(hit.Contains(drawn.x + kButtonWidth - 1, drawn.y + kButtonHeight - 1));
    for (const ButtonGeometry& other : kButtons) {
      if (other.button == button.button) continue;
      const bool apart = other.hit.left > hit.right || other.hit.right < hit.left ||
                         other.hit.top > hit.bottom || other.hit.bottom < hit.top;
      EXPECT_TRUE(apart) << "overlaps button " << IndexOf(other.button);
    }
  }
}

TEST(ControlsTest, ClicksAtTheBoundsCount) {
  struct Case {
    int x, y;
    int32_t spins, bet;
    bool emblem;
  };
  // At 1024 wide: SPIN x 744-839, y 362-433; BET ONE y 523-595; emblem x 27-152, y 12-82.
  const Case cases[] = {
      {744, 362, 1, 0, false}, {839, 433, 1, 0, false}, {743, 400, 0, 0, false},
      {800, 434, 0, 0, false}, {744, 595, 0, 8, false}, {27, 12, 0, 0, true},
      {152, 82, 0, 0, true},   {153, 50, 0, 0, false},  {26, 50, 0, 0, false},
  };
  for (const Case& c : cases) {
    EngineHarness h;
    h.machine.SetReelGeometry(ScreenScale(1024), 1167);
    const bool emblem = h.machine.PressAt(c.x, c.y);
    EXPECT_EQ(h.state.Spins, c.spins) << c.x << "," << c.y;
    EXPECT_EQ(h.state.Bet, c.bet) << c.x << "," << c.y;
    EXPECT_EQ(emblem, c.emblem) << c.x << "," << c.y;
  }
}

TEST(ControlsTest, StartUpTickReleasesTheControls) {
  EngineHarness h;
  h.state.Spinning = true;
  h.machine.PressAt(600, 300);  // SPIN in the first 250 ms: ignored
  h.machine.PressAt(600, 370);  // STOP: accepted, but no reels run
  EXPECT_EQ(h.state.Spins, 0);
  EXPECT_TRUE(h.state.StopRequested);
  EXPECT_FALSE(h.machine.PressAt(20, 20));  // the emblem is ignored too

  h.machine.ReleaseControlsAtStartup();
  EXPECT_EQ(h.log.Lines(), (std::vector<std::string>{"StartFirstTrack", "PlayStartSound"}));
  EXPECT_FALSE(h.state.Spinning);
  h.machine.PressAt(600, 300);
  EXPECT_EQ(h.state.Spins, 1);
  EXPECT_EQ(h.log.Count("DrawSpinningReel 8 "), 68);  // the early STOP did not carry over
}

TEST(ControlsTest, NothingStartsASecondSpinInsideOne) {
  EngineHarness h;
  h.state.Credits = 5000;
  int attempts = 0;
  h.pump.OnEveryPump([&] {
    if (attempts > 0) return;
    ++attempts;
    // New Game from the menu clears Spinning in the middle of the spin ...
    h.machine.StartNewGame();
    EXPECT_FALSE(h.state.Spinning);
    // ... but neither keys, clicks nor the bet commands get in while it runs.
    h.machine.PressKey(CabinetKey::Enter);
    h.machine.PressKey(CabinetKey::B);
    h.machine.PressKey(CabinetKey::M);
    h.machine.PressAt(600, 300);
    h.machine.PlaySpin();
    h.machine.BetOne();
    h.machine.BetMax();
  });
  h.machine.PlaySpin();
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(h.log.Count("CreateSettleBuffer 0"), 1);  // one reel run, no nested spin
  EXPECT_EQ(h.state.Bet, 0);
  EXPECT_EQ(h.log.Count("PlayCoinSound"), 0);
  EXPECT_FALSE(h.machine.Busy());
  h.machine.PlaySpin();  // and the next spin is accepted again
  EXPECT_EQ(h.log.Count("CreateSettleBuffer 0"), 2);
}

}  // namespace
}  // namespace zorvani
