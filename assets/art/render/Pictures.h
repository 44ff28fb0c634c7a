#pragma once
// Every picture artgen makes.

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "ImageFiles.h"

namespace art {

// Reel symbols: the cells of the 4 x 4 symbol sheet, in sheet order.
inline constexpr int kSymbolCount = 16;
bool SymbolOnBlack(int symbol);
// Draws symbol `symbol` (without its cell background) into `area`, which has the shape of the
// 70 x 76 visible part of a cell.
void DrawSymbol(QPainter& painter, int symbol, const QRectF& area);

QImage SymbolSheet();              // 304 x 304
QImage BlurStrip(bool freeSpins);  // 76 x 912, tiles vertically
QImage BonusIcons();               // 16 x 48: bar, cherries, bell

QImage Background();  // 800 x 600

enum class ButtonKind { BetMax, Spin, Stop, BetOne };
QImage ButtonStates(ButtonKind kind);  // 74 x 112: unlit above lit

IndexedImage LedDigits(bool green);  // 188 x 21, 16 colours

struct Emblem {
  QImage logo;        // 125 x 70; black wherever the mask is white
  IndexedImage mask;  // 125 x 70, index 0 black (emblem), 1 white (background shows)
};
// The emblem's soft edges are blended with the cabinet picture it will sit on.
Emblem MakeEmblem(const QImage& background);
// The emblem's chip seen from straight above, with its gold letter, in a 200 x 200 square at the
// painter's origin. The application icon is this face.
void DrawChipFace(QPainter& painter);

// The application icon: the chip face on a transparent square of `size` pixels.
QImage AppIcon(int size);
// The same icon as a scalable SVG file.
void WriteAppIconSvg(const QString& path);

}  // namespace art
