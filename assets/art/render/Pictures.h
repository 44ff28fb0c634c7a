#pragma once
// Every built-in picture. artgen writes them at the cabinet's design size (800 pixels wide); the
// game renders them again at the size a cabinet of any width shows them. A picture for a cabinet
// `cabinetWidth` pixels wide has each design length v mapped through ScreenScale, exactly as the
// display maps its design space, so it lands where the 800-wide picture would be stretched to.

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "ImageFiles.h"
#include "ScreenScale.h"

namespace art {

// Reel symbols: the cells of the 4 x 4 symbol sheet, in sheet order.
inline constexpr int kSymbolCount = 16;
bool SymbolOnBlack(int symbol);
// Draws symbol `symbol` (without its cell background) into `area`, which has the shape of the
// 70 x 76 visible part of a cell.
void DrawSymbol(QPainter& painter, int symbol, const QRectF& area);

using zorvani::kDesignWidth;

// 304 x 304 by design: cell k at (k mod 4, k div 4) times ScreenScale(76).
QImage SymbolSheet(int cabinetWidth = kDesignWidth);
QImage BlurStrip(bool freeSpins, int cabinetWidth = kDesignWidth);  // 76 x 912, tiles vertically
// 16 x 48: bar, cherries, bell; each icon ScreenScale(16) square.
QImage BonusIcons(int cabinetWidth = kDesignWidth);

QImage Background(int cabinetWidth = kDesignWidth);  // 800 x 600

using ButtonKind = zorvani::CabinetButton;  // the game's own four buttons
QImage ButtonStates(ButtonKind kind);  // 74 x 112: unlit above lit
// One state of a button, its 74 x 56 design stretched to `size`.
QImage ButtonFace(ButtonKind kind, bool lit, QSize size);

IndexedImage LedDigits(bool green);  // 188 x 21, 16 colours
// The same strip drawn `glyphWidth` pixels per glyph (16 by design) in full colour.
QImage LedDigitsImage(bool green, int glyphWidth);
QSize LedDigitsSize(int glyphWidth);

struct Emblem {
  QImage logo;        // 125 x 70; black wherever the mask is white
  IndexedImage mask;  // 125 x 70, index 0 black (emblem), 1 white (background shows)
};
// The emblem's soft edges are blended with the cabinet picture it will sit on, drawn for the same
// cabinet width; the emblem's size is ScreenScale of 125 x 70.
Emblem MakeEmblem(const QImage& background, int cabinetWidth = kDesignWidth);
// The emblem drawn at `size` over `cover`, the part of the cabinet picture it will lie on (at
// least `size`).
Emblem MakeEmblemOver(const QImage& cover, QSize size);
// The emblem's chip seen from straight above, with its gold letter, in a 200 x 200 square at the
// painter's origin. The application icon is this face.
void DrawChipFace(QPainter& painter);

// The application icon: the chip face on a transparent square of `size` pixels.
QImage AppIcon(int size);
// The same icon as a scalable SVG file.
void WriteAppIconSvg(const QString& path);

}  // namespace art
