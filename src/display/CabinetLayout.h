#pragma once
// Where things sit on the cabinet, in the 800 x 600 design space (mapped through ScreenScale).

#include <QFont>
#include <array>

#include "Cabinet.h"

namespace zorvani {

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

// Status panel.
inline constexpr int kPanelLeft = 238, kPanelTop = 27, kPanelRight = 627, kPanelBottom = 45;
struct PanelLabel {
  const char* text;
  int x, y;
};
inline constexpr std::array<PanelLabel, 4> kPanelLabels = {{
    {" Coins: ", 240, 29},
    {" Winnings: ", 329, 29},
    {" Credits: ", 489, 29},
    {" Bell Pool: ", 430, 55},
}};
inline constexpr int kSlotCentreX = 622, kInsertCentreY = 207, kCoinsCentreY = 228;

inline constexpr int kEmblemAreaWidth = 140, kEmblemTop = 10;

// The face for the panel texts, installed with the game's set-up.
inline constexpr const char* kPanelFontFamily = "DejaVu Sans";

struct PanelFonts {
  QFont panel;  // the four labels and "Insert"
  QFont slot;   // "Coins"
};

// Sizes and weight grow with the screen: 8/10 pt below 851 pixels wide up to 14/18 pt bold.
PanelFonts PanelFontsFor(int screenWidth);

}  // namespace zorvani
