#include "HalfBandUpsampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvani {

HalfBandUpsampler::HalfBandUpsampler() {
  // The ideal interpolator sin(pi t) / (pi t) at the half-way points t = k + 1/2, under a Blackman
  // window reaching to the outermost taps: about 70 dB down on the images of the audible band.
  double sum = 0;
  for (int k = 0; k < kTaps; ++k) {
    const double t = k + 0.5;
    const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
    const double x = t / kTaps;  // 0..1 from the centre to the window's edge
    const double window =
        0.42 + 0.5 * std::cos(std::numbers::pi * x) + 0.08 * std::cos(2 * std::numbers::pi * x);
    coefficients_[static_cast<std::size_t>(k)] = static_cast<float>(sinc * window);
    sum += 2 * sinc * window;
  }
  // A constant stays exactly that constant.
  for (float& c : coefficients_) c = static_cast<float>(c / sum);
  Reset();
}

void HalfBandUpsampler::Reset() {
  work_.assign(static_cast<std::size_t>(kHistory * kChannels), 0.0f);
}

void HalfBandUpsampler::Process(const float* in, int frames, float* out) {
  if (frames <= 0) return;
  const auto history = static_cast<std::size_t>(kHistory * kChannels);
  work_.resize(history + static_cast<std::size_t>(frames * kChannels));
  std::copy(in, in + frames * kChannels, work_.begin() + static_cast<std::ptrdiff_t>(history));
  // Input frame n of this block stands at work_ frame n + kHistory. Output pair n is the input
  // kTaps frames back, then the point half-way between it and the next one.
  for (int n = 0; n < frames; ++n) {
    const float* centre = &work_[static_cast<std::size_t>((n + kHistory - kTaps) * kChannels)];
    float* pair = out + 4 * n;
    for (int channel = 0; channel < kChannels; ++channel) {
      float between = 0;
      for (int k = 0; k < kTaps; ++k) {
        between += coefficients_[static_cast<std::size_t>(k)] *
                   (centre[channel - k * kChannels] + centre[channel + (k + 1) * kChannels]);
      }
      pair[channel] = centre[channel];
      pair[kChannels + channel] = between;
    }
  }
  // The last kHistory input frames are the next block's history.
  std::copy(work_.end() - static_cast<std::ptrdiff_t>(history), work_.end(), work_.begin());
  work_.resize(history);
}

}  // namespace zorvani
