#pragma once
// The cabinet is laid out in an 800 x 600 design space. ScreenScale maps a design value to the
// pixels of the cabinet as drawn: v x (cabinet width / 800), truncated toward zero, one factor for
// x and y. It is computed exactly in integers, so values that land on a whole pixel are never a
// pixel short.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "CabinetGeometry.h"

namespace zorvani {

class ScreenScale {
 public:
  constexpr explicit ScreenScale(int cabinetWidth = kDesignWidth) : cabinetWidth_(cabinetWidth) {}

  constexpr int operator()(int designValue) const {
    return static_cast<int>(int64_t{designValue} * cabinetWidth_ / kDesignWidth);
  }

  // A length of a picture that keeps its own pixel size (the digits, the emblem) in the cabinet's
  // pixels: `density` pixels for each of its own, but never more than the cabinet's scale gives
  // it, so on a cabinet narrower than the design in the window system's pixels it shrinks with
  // everything else instead of overflowing its place. Continuous in the cabinet's width.
  int OwnSize(int pictureLength, double density) const {
    const auto atDensity = std::max<long long>(1, std::llround(pictureLength * density));
    const auto scaled =
        std::max<long long>(1, int64_t{pictureLength} * cabinetWidth_ / kDesignWidth);
    return static_cast<int>(std::min(atDensity, scaled));
  }

  // The width the cabinet is drawn at, in pixels.
  constexpr int CabinetWidth() const { return cabinetWidth_; }

 private:
  int cabinetWidth_;
};

}  // namespace zorvani
