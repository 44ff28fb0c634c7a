#pragma once
// Where the game draws over the cabinet picture, in its 800 x 600 design space. The background
// must line up with these.

#include <QPointF>
#include <QRect>
#include <QRgb>
#include <array>

namespace art {

inline constexpr int kCabinetWidth = 800, kCabinetHeight = 600;

// Reel cells: the game shows the left 70 columns of each 76 x 76 symbol cell.
inline constexpr int kCellSize = 76, kCellShown = 70, kCellPitch = 85;
inline constexpr int kReelLeft = 271, kReelTop = 234;

inline QRect ReelBox(int column, int row) {
  return {kReelLeft + column * kCellPitch, kReelTop + row * kCellPitch, kCellShown, kCellSize};
}

// Buttons are 74 x 56; their pictures hold both states, unlit above lit.
inline constexpr int kButtonWidth = 74, kButtonHeight = 56;
// The floor of the cabinet's button wells (cabinet.svg paints them this colour): the button
// pictures' corners are this colour too, so they sit in the wells without a seam.
inline constexpr QRgb kWellColour = 0xff0e0b0b;

// The status panel (plain black glass) and the coin slot texts.
inline constexpr QRect kStatusGlass(230, 20, 410, 56);
inline constexpr QPointF kInsertCentre(622, 207), kCoinsCentre(622, 228);

// The emblem is laid over the top-left corner through its mask.
inline constexpr int kLogoWidth = 125, kLogoHeight = 70;
inline constexpr int kEmblemAreaWidth = 140, kEmblemTop = 10;

}  // namespace art
