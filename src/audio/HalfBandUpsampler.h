#pragma once
// Doubles the sample rate of interleaved stereo float samples: every input sample passes through
// unchanged and a half-band windowed-sinc filter fills in the one between it and the next, so
// music synthesized at half the device's rate (half the synthesizer's work) plays at the device's
// rate without the mirror images of its spectrum. The output lags the input by kTaps input
// samples; the filter's state carries over from one block to the next.

#include <array>
#include <vector>

namespace zorvani {

class HalfBandUpsampler {
 public:
  static constexpr int kChannels = 2;
  // Input samples on each side of an interpolated one.
  static constexpr int kTaps = 8;

  HalfBandUpsampler();

  // Reads `frames` stereo frames from `in` and writes 2 * `frames` into `out`.
  void Process(const float* in, int frames, float* out);
  // Forgets the past, as at the start of a new stream.
  void Reset();

 private:
  static constexpr int kHistory = 2 * kTaps - 1;  // input frames the filter looks back over

  std::array<float, kTaps> coefficients_{};
  std::vector<float> work_;  // the history, then the block being processed
};

}  // namespace zorvani
