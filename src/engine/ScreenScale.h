#pragma once
// The cabinet is laid out in an 800 x 600 design space. ScreenScale maps a design value to screen
// pixels: v x (screen width / 800), truncated toward zero, one factor for x and y. It is computed
// exactly in integers, so values that land on a whole pixel are never a pixel short.

#include <cstdint>

namespace zorvani {

inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;

class ScreenScale {
 public:
  constexpr explicit ScreenScale(int screenWidth = kDesignWidth) : screenWidth_(screenWidth) {}

  constexpr int operator()(int designValue) const {
    return static_cast<int>(int64_t{designValue} * screenWidth_ / kDesignWidth);
  }

  constexpr int ScreenWidth() const { return screenWidth_; }

 private:
  int screenWidth_;
};

}  // namespace zorvani
