// The generator is pinned to answers computed independently from its definition, and seeded from
// the time of day in UTC.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "EngineHarness.h"
#include "Random.h"

namespace zorvani {
namespace {

// A seed, the ranges passed to Next in turn, the value each call must return, and the state that
// Seed() reports after the last draw.
struct KnownAnswer {
  uint32_t seed;
  std::vector<uint32_t> ranges;
  std::vector<uint32_t> draws;
  uint32_t finalSeed;
};

TEST(RandomTest, MatchesKnownAnswersForFixedSeeds) {
  const KnownAnswer cases[] = {
      {0, {30, 30, 30, 30, 30}, {0, 0, 25, 6, 8}, 1172187917u},
      {12345, {912, 30, 912, 30, 912, 30}, {351, 8, 72, 16, 577, 10}, 1467157059u},
      {0xFFFFFFFFu, {100, 100, 100, 100}, {96, 20, 51, 13}, 567969323u},
      {43200000, {0xFFFFFFFFu, 1, 7}, {1620567552u, 0, 5}, 3308462623u},
  };
  // Draws are checked in order because each Next advances the state. The final seed shows that no
  // step was added or skipped.
  for (const KnownAnswer& c : cases) {
    Random random(c.seed);
    for (size_t i = 0; i < c.ranges.size(); ++i) {
      EXPECT_EQ(random.Next(c.ranges[i]), c.draws[i]) << "seed " << c.seed << " draw " << i;
    }
    EXPECT_EQ(random.Seed(), c.finalSeed);
  }
}

TEST(RandomTest, SeedIsMillisecondsSinceMidnightUtc) {
  using namespace std::chrono;
  const sys_days day = year{2026} / December / 12;
  // 13 h 45 min 30.25 s is 46,800,000 + 2,700,000 + 30,250 = 49,530,250 ms. One millisecond before
  // midnight gives the last value of the day, 86,399,999.
  EXPECT_EQ(Random::FromTimeOfDay(day + 13h + 45min + 30s + 250ms).Seed(), 49530250u);
  EXPECT_EQ(Random::FromTimeOfDay(day).Seed(), 0u);
  EXPECT_EQ(Random::FromTimeOfDay(day - 1ms).Seed(), 86399999u);
  // Before 1970 the time of day is still counted forward from midnight.
  EXPECT_EQ(Random::FromTimeOfDay(sys_days{year{1969} / December / 31} + 1h).Seed(), 3600000u);
}

TEST(RandomTest, SameSeedGivesTheSameStops) {
  auto stopsOfTwoSpins = [](uint32_t seed) {
    fakes::EngineHarness h(seed);
    std::vector<int32_t> stops;
    for (int spin = 0; spin < 2; ++spin) {
      h.machine.PlaySpin();
      stops.insert(stops.end(), h.state.ReelStop.begin(), h.state.ReelStop.end());
    }
    return stops;
  };
  EXPECT_EQ(stopsOfTwoSpins(777), stopsOfTwoSpins(777));
  EXPECT_NE(stopsOfTwoSpins(777), stopsOfTwoSpins(778));
}

// Each reel takes two draws in turn. The first is the blur offset that DrawSpinningReel shows, and
// the second is the stop, Next(30) + 1, so stops run from 1 to 30. Any change to this order shifts
// every later value.
TEST(RandomTest, ARunDrawsOffsetThenStopForEachReel) {
  fakes::EngineHarness h(2024);
  h.machine.PlaySpin();
  Random expected(2024);
  for (int reel = 0; reel < kReelCount; ++reel) {
    const uint32_t offset = expected.Next(kBlurStripHeight);
    EXPECT_EQ(h.log.Matching("DrawSpinningReel " + std::to_string(reel) + " ").front(),
              "DrawSpinningReel " + std::to_string(reel) + " " + std::to_string(offset));
    EXPECT_EQ(h.state.ReelStop[reel], static_cast<int32_t>(expected.Next(30)) + 1);
  }
}

}  // namespace
}  // namespace zorvani
