#pragma once
// The clickable areas of the painted cabinet: the four buttons and the emblem. Button areas are
// design-space rectangles (both bounds inclusive) mapped through ScreenScale; the emblem keeps
// the pixel size of its picture.

#include <array>

#include "ScreenScale.h"

namespace zorvani {

enum class ControlArea { Stop, Spin, BetOne, BetMax, Emblem };

struct AreaRect {
  int left, right, top, bottom;  // inclusive
  constexpr bool Contains(int x, int y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

struct DesignArea {
  ControlArea area;
  AreaRect design;
};

// In the order the mouse handler tests them after STOP.
inline constexpr std::array<DesignArea, 4> kButtonAreas = {{
    {ControlArea::Stop, {582, 656, 345, 401}},
    {ControlArea::Spin, {582, 656, 283, 339}},
    {ControlArea::BetOne, {582, 656, 409, 465}},
    {ControlArea::BetMax, {582, 656, 474, 530}},
}};

inline constexpr int kEmblemWidth = 125;  // of the built-in emblem picture
inline constexpr int kEmblemHeight = 70;

// The screen rectangle of a button area.
AreaRect ButtonArea(ControlArea area, const ScreenScale& scale);

// The emblem sits centred in the first 140 design units, 10 units down.
AreaRect EmblemArea(const ScreenScale& scale, int emblemWidth, int emblemHeight);

}  // namespace zorvani
