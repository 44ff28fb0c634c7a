#pragma once
// The cabinet's design geometry (the game's CabinetGeometry.h) in the Qt types the painting code
// draws with. The background must line up with it.

#include <QRect>

#include "CabinetGeometry.h"

namespace art {

using zorvani::kButtonHeight, zorvani::kButtonWidth;
using zorvani::kCellPitch, zorvani::kCellShown, zorvani::kCellSize;
using zorvani::kDesignHeight, zorvani::kDesignWidth;
using zorvani::kEmblemAreaWidth, zorvani::kEmblemHeight, zorvani::kEmblemTop, zorvani::kEmblemWidth;
using zorvani::kReelOriginX, zorvani::kReelOriginY;

// The part of a reel cell the game shows.
inline QRect ReelBox(int column, int row) {
  return {kReelOriginX + column * kCellPitch, kReelOriginY + row * kCellPitch, kCellShown,
          kCellSize};
}

// The status panel's plain black glass.
inline constexpr QRect kStatusGlass(zorvani::kStatusGlassLeft, zorvani::kStatusGlassTop,
                                    zorvani::kStatusGlassWidth, zorvani::kStatusGlassHeight);

}  // namespace art
