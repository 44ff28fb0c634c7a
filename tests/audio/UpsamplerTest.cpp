// Music synthesized at half the device's rate, doubled again: what passes, what is held back,
// and that the filter's state carries from one block to the next.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "HalfBandUpsampler.h"

namespace zorvani {
namespace {

constexpr double kInRate = 22050;
constexpr int kDelay = HalfBandUpsampler::kTaps;  // input frames

// Stereo frames of a sine of `hz` at the input rate, the right channel at half the left's level.
std::vector<float> Sine(double hz, int frames) {
  std::vector<float> out;
  for (int n = 0; n < frames; ++n) {
    const auto value = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * n / kInRate));
    out.push_back(value);
    out.push_back(value / 2);
  }
  return out;
}

std::vector<float> Upsample(const std::vector<float>& in, int blockFrames) {
  HalfBandUpsampler upsampler;
  const int frames = static_cast<int>(in.size() / 2);
  std::vector<float> out(in.size() * 2);
  for (int at = 0; at < frames; at += blockFrames) {
    const int count = std::min(blockFrames, frames - at);
    upsampler.Process(in.data() + 2 * at, count, out.data() + 4 * at);
  }
  return out;
}

// The amplitude of the `hz` component of channel `channel` over output frames [begin, end).
double Level(const std::vector<float>& out, int channel, int begin, int end, double hz) {
  double re = 0, im = 0;
  for (int n = begin; n < end; ++n) {
    const double phase = 2 * std::numbers::pi * hz * n / (2 * kInRate);
    re += out[static_cast<std::size_t>(2 * n + channel)] * std::cos(phase);
    im += out[static_cast<std::size_t>(2 * n + channel)] * std::sin(phase);
  }
  return 2 * std::hypot(re, im) / (end - begin);
}

TEST(UpsamplerTest, TheAudibleBandPassesAtItsLevelAndItsMirrorImageDoesNot) {
  struct Case {
    double hz;
    double minGain;  // of the tone, at the doubled rate
  };
  for (const Case c : {Case{100, 0.999}, Case{1000, 0.999}, Case{5000, 0.99}, Case{8000, 0.95}}) {
    SCOPED_TRACE(c.hz);
    const std::vector<float> out = Upsample(Sine(c.hz, 8820), 8820);
    // Exactly the tone, kDelay input frames late, at every output sample past the start.
    double worst = 0;
    for (int n = 4 * kDelay; n < 2 * 8820; ++n) {
      const double t = (n / 2.0 - kDelay) / kInRate;
      const double expected = 0.5 * std::sin(2 * std::numbers::pi * c.hz * t);
      worst = std::max(worst, std::abs(out[static_cast<std::size_t>(2 * n)] - expected));
    }
    EXPECT_LT(worst, 0.5 * (1 - c.minGain) + 0.002);
    EXPECT_GT(Level(out, 0, 100, 17000, c.hz), 0.5 * c.minGain);
    EXPECT_NEAR(Level(out, 1, 100, 17000, c.hz), Level(out, 0, 100, 17000, c.hz) / 2, 1e-3);
    // The image a plain sample-and-hold or linear doubling would leave at 22050 - f Hz.
    EXPECT_LT(Level(out, 0, 100, 17000, kInRate - c.hz), 0.5 * 0.01);
  }
}

TEST(UpsamplerTest, BlocksOfAnySizeGiveTheSameStreamAndAResetForgetsThePast) {
  const std::vector<float> in = Sine(3000, 2000);
  const std::vector<float> whole = Upsample(in, 2000);
  for (const int block : {1, 7, 256, 999}) {
    EXPECT_EQ(Upsample(in, block), whole) << block;
  }
  HalfBandUpsampler upsampler;
  std::vector<float> out(in.size() * 2);
  upsampler.Process(in.data(), 2000, out.data());
  upsampler.Reset();
  const std::vector<float> silence(2 * 40, 0.0f);
  upsampler.Process(silence.data(), 40, out.data());
  EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 4 * 40), std::vector<float>(4 * 40, 0.0f));
}

}  // namespace
}  // namespace zorvani
