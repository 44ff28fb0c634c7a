// The cabinet drawn again at another size in the middle of a spin: the reels roll on, settle and
// count up at the new size, and the spin lands exactly where it would have without the resize.

#include <gtest/gtest.h>

#include "CabinetFixture.h"

namespace zorvani {
namespace {

using testing::CabinetFixture;

struct Outcome {
  std::array<int32_t, kReelCount> stops;
  int32_t credits, spins, totalBets, pool, cherries, bells;
  std::vector<std::string> sounds;
  bool operator==(const Outcome&) const = default;
};

Outcome Played(CabinetFixture& f) {
  f.state.Credits = 500;
  f.machine->PlaySpin();
  return {f.state.ReelStop,  f.state.Credits,  f.state.Spins, f.state.TotalBets,
          f.state.BonusPool, f.state.Cherries, f.state.Bells, f.log.Lines()};
}

TEST(RescaleTest, WholeSpinAcrossResizesLandsOnTheSameStops) {
  // Enough seeds that some spins win, count up and earn free re-spins.
  int wins = 0;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    CabinetFixture still(800, {}, seed);
    const Outcome expected = Played(still);

    CabinetFixture resized(800, {}, seed);
    const uint32_t t0 = resized.pump.Now();
    // Larger while the reels roll, smaller while they settle (offsets wrap on a shorter strip),
    // larger again during the count-up and any free re-spins.
    resized.pump.At(t0 + 500, [&] { resized.Resize(1366); });
    resized.pump.At(t0 + 1880, [&] { resized.Resize(1024); });
    resized.pump.At(t0 + 2600, [&] { resized.Resize(1920); });
    resized.pump.At(t0 + 6000, [&] { resized.Resize(900); });
    const Outcome got = Played(resized);
    EXPECT_EQ(got, expected) << "seed " << seed;
    wins += expected.credits > 500 - 8 ? 1 : 0;  // one coin on each line

    // The stopped reels show their symbols at the last size.
    const int size = resized.assets.Geometry.CellSize;
    for (int cell = 0; cell < kReelCount; ++cell) {
      const int k = static_cast<int>(resized.machine->ShownSymbol(cell));
      const QRect rect = resized.painter->CellRect(cell);
      ASSERT_EQ(resized.Surface().copy(rect),
                resized.assets.SymbolSheet.copy((k % 4) * size, (k / 4) * size, rect.width(), size))
          << "seed " << seed << " cell " << cell;
    }
  }
  EXPECT_GT(wins, 0) << "no seed won: the count-up was never resized";
}

TEST(RescaleTest, RedrawKeepsLitButtonsAndTheLastWin) {
  CabinetFixture f(800);
  f.painter->PaintCabinet();
  f.painter->DrawButton(CabinetButton::Stop, true);
  f.painter->DrawButton(CabinetButton::Spin, false);
  f.painter->DrawWinningsMeter(77);
  f.Resize(1600);

  CabinetFixture expected(1600);
  expected.painter->PaintCabinet();
  expected.painter->DrawButton(CabinetButton::Stop, true);
  expected.painter->DrawButton(CabinetButton::Spin, false);
  expected.painter->DrawWinningsMeter(77);
  ASSERT_EQ(f.Surface().size(), QSize(1600, 1200));
  EXPECT_EQ(f.Surface(), expected.Surface());
}

}  // namespace
}  // namespace zorvani
