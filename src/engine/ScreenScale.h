#pragma once
// The cabinet is laid out in an 800 x 600 design space. ScreenScale maps a design value to the
// pixels of the cabinet as drawn: v x (cabinet width / 800), truncated toward zero, one factor for
// x and y. It is computed exactly in integers, so values that land on a whole pixel are never a
// pixel short.

#include <cstdint>

#include "CabinetGeometry.h"

namespace zorvani {

class ScreenScale {
 public:
  constexpr explicit ScreenScale(int cabinetWidth = kDesignWidth) : cabinetWidth_(cabinetWidth) {}

  constexpr int operator()(int designValue) const {
    return static_cast<int>(int64_t{designValue} * cabinetWidth_ / kDesignWidth);
  }

  // The width the cabinet is drawn at, in pixels.
  constexpr int CabinetWidth() const { return cabinetWidth_; }

 private:
  int cabinetWidth_;
};

}  // namespace zorvani
