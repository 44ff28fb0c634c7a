#pragma once
// Where things sit on the cabinet, in the 800 x 600 design space (mapped through ScreenScale):
// the one table of the cabinet's geometry.

#include <array>

#include "Cabinet.h"

namespace zorvani {

// The reel window: the side of a symbol cell (and of a cell of the symbol sheet), the distance
// between neighbouring cells, the top-left corner of the upper-left cell, the strip at the right of
// each cell that symbols leave uncovered, and the built-in blur strip's height.
inline constexpr int kCellSize = 76;
inline constexpr int kCellPitch = 85;
inline constexpr int kReelOriginX = 271, kReelOriginY = 234;
inline constexpr int kCellGap = 6;
inline constexpr int kBlurStripHeight = 912;

// Symbol sheets a skin may ship ready-made for one cabinet width, in pixels; their cells are taken
// as they stand (98 at 1024 wide, where the scaled cell would be 97).
struct PreScaledSheet {
  int cabinetWidth;
  const char* suffix;  // after the skin prefix
  int cellSize;
};
inline constexpr std::array<PreScaledSheet, 5> kPreScaledSheets = {{
    {1600, "152.jpg", 152},
    {1280, "122.jpg", 122},
    {1152, "110.jpg", 110},
    {1024, "98.jpg", 98},
    {640, "61.jpg", 61},
}};

struct ButtonPlace {
  ButtonCode code;
  int x, y;  // top-left corner
};

// SPIN stands one design pixel further right than the others.
inline constexpr std::array<ButtonPlace, 4> kButtonPlaces = {{
    {ButtonCode::BetMax, 582, 474},
    {ButtonCode::BetOne, 582, 409},
    {ButtonCode::Stop, 582, 345},
    {ButtonCode::Spin, 583, 283},
}};

// Meters: the right edge of the number.
inline constexpr int kBetMeterRight = 306;
inline constexpr int kWinningsMeterRight = 448;
inline constexpr int kCreditsMeterRight = 620;
inline constexpr int kBellPoolMeterRight = 530;
inline constexpr int kBellPoolMeterTop = 55;
inline constexpr int kMeterRowTop = 27;  // the panel's top; the digits sit 3 pixels lower

// Icon rows of the feature counters.
inline constexpr int kCherryRowLeft = 240;
inline constexpr int kBellRowRight = 633;
inline constexpr int kIconRowTop = 53;
inline constexpr int kMaxCherryIcons = 6;
inline constexpr int kMaxBellIcons = 3;
inline constexpr int kIconSize = 16;  // of the built-in icons, which set the rows' length

// Status panel.
inline constexpr int kPanelLeft = 238, kPanelTop = 27, kPanelRight = 627, kPanelBottom = 45;
// Each label stands in front of its meter and must leave the meter room for a number of
// `roomDigits` digits and the black glyph cleared before it (the digits keep their pixel size
// while the cabinet grows, so the room is tightest on the smallest cabinet). On a cabinet too
// small for the label even in the smallest type, the label moves left, but never past
// `leftLimit`, where the thing before it ends.
struct PanelLabel {
  const char* text;
  int x, y;
  int meterRight;
  int roomDigits;
  int leftLimit;
};
inline constexpr std::array<PanelLabel, 4> kPanelLabels = {{
    {" Coins: ", 240, 29, kBetMeterRight, 1, kPanelLeft},
    {" Winnings: ", 329, 29, kWinningsMeterRight, 3, kBetMeterRight},
    {" Credits: ", 489, 29, kCreditsMeterRight, 4, kWinningsMeterRight},
    {" Bell Pool: ", 430, 55, kBellPoolMeterRight, 3, kCherryRowLeft + kMaxCherryIcons* kIconSize},
}};
inline constexpr int kSlotCentreX = 622, kInsertCentreY = 207, kCoinsCentreY = 228;

inline constexpr int kEmblemAreaWidth = 140, kEmblemTop = 10;

}  // namespace zorvani
