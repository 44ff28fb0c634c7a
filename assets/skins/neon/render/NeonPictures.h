#pragma once
// Every picture of the neon cabinet. The reel symbols are drawn through art::DrawSymbol (declared
// with the built-in artwork, defined here), so the payoff chart generator draws this cabinet's
// symbols when it is built with NeonSymbols.cpp.

#include <QImage>

#include "Pictures.h"

namespace neon {

// The cabinet's ink: the dark violet every outline is drawn in.
inline constexpr QRgb kInk = 0xff1b0f3a;
// The floor of the button wells; the button pictures' corners match it.
inline constexpr QRgb kWellColour = 0xff07050d;

QImage SymbolSheet(int cellSize);           // 4 x 4 cells of cellSize
QImage BlurStrip();                         // 76 x 912, base-game symbols on white
QImage Background();                        // 800 x 600
QImage ButtonStates(art::ButtonKind kind);  // 74 x 112: unlit above lit

}  // namespace neon
