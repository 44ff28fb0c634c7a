#pragma once
// Where everything sits on the cabinet, in its 800 x 600 design space: the one table the hit
// areas, the display and the art tools read. The game maps it to pixels through ScreenScale; the
// built-in pictures are painted to line up with it.

#include <array>
#include <cstddef>

#include "GameState.h"

namespace zorvani {

inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;

// ---- Reel window ------------------------------------------------------------------------------

// The side of a symbol cell (and of a cell of the symbol sheet), the distance between neighbouring
// cells, the top-left corner of the upper-left cell, the strip at the right of each cell that
// symbols leave uncovered (so the game shows the left kCellShown columns), and the built-in blur
// strip's height.
inline constexpr int kCellSize = 76;
inline constexpr int kCellPitch = 85;
inline constexpr int kReelOriginX = 271, kReelOriginY = 234;
inline constexpr int kCellGap = 6;
inline constexpr int kCellShown = kCellSize - kCellGap;
inline constexpr int kBlurStripHeight = 912;

// The centre of the shown part of the cells of a reel column, and of a row of cells.
constexpr double CellCentreX(int column) {
  return kReelOriginX + column * kCellPitch + kCellShown / 2.0;
}
constexpr double CellCentreY(int row) {
  return kReelOriginY + row * kCellPitch + kCellSize / 2.0;
}

// ---- Buttons ----------------------------------------------------------------------------------

// The four cabinet buttons; tables of buttons are in this order.
enum class CabinetButton { BetMax, Spin, Stop, BetOne };
inline constexpr size_t kButtonCount = 4;

constexpr size_t IndexOf(CabinetButton button) {
  return static_cast<size_t>(button);
}

// One state of a built-in button picture; a skin's picture, whatever its size, is drawn from the
// same top-left corner.
inline constexpr int kButtonWidth = 74, kButtonHeight = 56;

// A design-space rectangle by its edges, both bounds inclusive.
struct AreaRect {
  int left, right, top, bottom;
  constexpr bool Contains(int x, int y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

struct DesignPoint {
  int x, y;
};

struct ButtonGeometry {
  CabinetButton button;
  AreaRect hit;       // answers the mouse
  DesignPoint drawn;  // the picture's top-left corner
};

// Each picture lies inside its hit area; SPIN's stands one design pixel right of the others'.
inline constexpr std::array<ButtonGeometry, kButtonCount> kButtons = {{
    {CabinetButton::BetMax, {582, 656, 474, 530}, {582, 474}},
    {CabinetButton::Spin, {582, 656, 283, 339}, {583, 283}},
    {CabinetButton::Stop, {582, 656, 345, 401}, {582, 345}},
    {CabinetButton::BetOne, {582, 656, 409, 465}, {582, 409}},
}};

constexpr const ButtonGeometry& GeometryOf(CabinetButton button) {
  return kButtons[IndexOf(button)];
}

constexpr bool ButtonsInEnumOrder() {
  for (size_t i = 0; i < kButtons.size(); ++i) {
    if (IndexOf(kButtons[i].button) != i) return false;
  }
  return true;
}
static_assert(ButtonsInEnumOrder(), "kButtons is indexed by CabinetButton");

// ---- Status panel, meters and icon rows -------------------------------------------------------

// The plain black glass the panel is painted on, and the panel the game fills black (right and
// bottom exclusive).
inline constexpr int kStatusGlassLeft = 230, kStatusGlassTop = 20;
inline constexpr int kStatusGlassWidth = 410, kStatusGlassHeight = 56;
inline constexpr int kPanelLeft = 238, kPanelTop = 27, kPanelRight = 627, kPanelBottom = 45;

// Meters: the right edge of the number.
inline constexpr int kBetMeterRight = 306;
inline constexpr int kWinningsMeterRight = 448;
inline constexpr int kCreditsMeterRight = 620;
inline constexpr int kBellPoolMeterRight = 530;
inline constexpr int kBellPoolMeterTop = 55;
inline constexpr int kMeterRowTop = 27;  // the panel's top; the digits sit 3 pixels lower

// Icon rows of the feature counters: cherries fill from the left, bells from the right.
inline constexpr int kCherryRowLeft = 240;
inline constexpr int kBellRowRight = 633;
inline constexpr int kIconRowTop = 53;
inline constexpr int kMaxCherryIcons = 6;
inline constexpr int kMaxBellIcons = 3;
inline constexpr int kIconSize = 16;  // of the built-in icons, which set the rows' length

// Each label stands in front of its meter and must leave the meter room for a number of
// `roomDigits` digits and the black glyph cleared before it, or for `mostDigits` glyphs where the
// meter never shows more digits than that (the bet), since nothing is left there to clear. The
// room is tightest on the smallest cabinet that still draws the digits at their own pixel size
// (800 in the window system's pixels; below that they shrink with the cabinet). A label too long
// for its room even in the smallest type moves left, but never past `leftLimit`, where the thing
// before it ends. A longer number than the room holds is narrowed to stay clear of its label.
struct PanelLabel {
  const char* text;
  int x, y;
  int meterRight;
  int roomDigits;
  int mostDigits;
  int leftLimit;
};
// The most digits a meter shows: the largest bet's, and any int32 value's.
inline constexpr int kMaxBetDigits = kMaxBet >= 10 ? 2 : 1;
static_assert(kMaxBet > 0 && kMaxBet < 100);
inline constexpr int kMaxMeterDigits = 10;
inline constexpr std::array<PanelLabel, 4> kPanelLabels = {{
    {" Coins: ", 240, 29, kBetMeterRight, kMaxBetDigits, kMaxBetDigits, kStatusGlassLeft + 1},
    {" Winnings: ", 329, 29, kWinningsMeterRight, 3, kMaxMeterDigits, kBetMeterRight},
    {" Credits: ", 489, 29, kCreditsMeterRight, 4, kMaxMeterDigits, kWinningsMeterRight},
    {" Bell Pool: ", 430, 55, kBellPoolMeterRight, 3, kMaxMeterDigits,
     kCherryRowLeft + kMaxCherryIcons* kIconSize},
}};
// The meters in the order of kPanelLabels.
enum class PanelMeter { Bet, Winnings, Credits, BellPool };

// The centres of the coin slot's two words, "Insert" above "Coins".
inline constexpr int kSlotCentreX = 622, kInsertCentreY = 207, kCoinsCentreY = 228;

// ---- Emblem -----------------------------------------------------------------------------------

// The emblem lies centred in the first kEmblemAreaWidth design units, kEmblemTop down, at the
// pixel size of its picture (the built-in one kEmblemWidth x kEmblemHeight).
inline constexpr int kEmblemAreaWidth = 140, kEmblemTop = 10;
inline constexpr int kEmblemWidth = 125, kEmblemHeight = 70;

// ---- Payline lamps ----------------------------------------------------------------------------

// Each line's two lamps: beside the rows, above and below the columns, at the corners for the
// diagonals, on bands around the reel window.
struct PaylineLamp {
  int line;
  double x, y;
};
inline constexpr double kLampBandLeft = kReelOriginX - 25.5;
inline constexpr double kLampBandRight = kReelOriginX + 2 * kCellPitch + kCellShown + 25.5;
inline constexpr double kLampBandTop = kReelOriginY - 23;
inline constexpr double kLampBandBottom = kReelOriginY + 2 * kCellPitch + kCellSize + 23;
inline constexpr std::array<PaylineLamp, 16> kPaylineLamps = {{
    {1, kLampBandLeft, CellCentreY(1)},
    {1, kLampBandRight, CellCentreY(1)},
    {2, kLampBandLeft, CellCentreY(0)},
    {2, kLampBandRight, CellCentreY(0)},
    {3, kLampBandLeft, CellCentreY(2)},
    {3, kLampBandRight, CellCentreY(2)},
    {4, CellCentreX(0), kLampBandTop},
    {4, CellCentreX(0), kLampBandBottom},
    {5, CellCentreX(1), kLampBandTop},
    {5, CellCentreX(1), kLampBandBottom},
    {6, CellCentreX(2), kLampBandTop},
    {6, CellCentreX(2), kLampBandBottom},
    {7, kLampBandLeft, kLampBandTop},
    {7, kLampBandRight, kLampBandBottom},
    {8, kLampBandLeft, kLampBandBottom},
    {8, kLampBandRight, kLampBandTop},
}};

}  // namespace zorvani
