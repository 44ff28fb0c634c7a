// The neon cabinet's reel symbols: pop-art fruit with ink outlines on the white cells, the same
// pictures glowing like signs on the black free re-spin cells, and BAR plates in violet enamel
// (white cells) or as neon tubes (black cells).

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "Effects.h"
#include "Layout.h"
#include "NeonPictures.h"
#include "Painting.h"

namespace art {
namespace {

struct CellDesign {
  const char* svg;  // a drawing in svg/, or nullptr
  int bars;         // BAR plates, when there is no drawing
  bool black;       // a free-spin cell
  QRgb halo;        // the glow behind a drawing on black
};

// Indexed by symbol number. SymbolSheet puts symbol k at column k % 4 and row k / 4. Black cells
// are 8, 10, 11 and 12 to 15, and only 8, 10 and 11 carry a halo. In DrawSymbol a drawing wins
// over bars, and an entry with neither (12) leaves just the cell's background.
constexpr std::array<CellDesign, kSymbolCount> kCells = {{
    {"seven", 0, false, 0},
    {nullptr, 3, false, 0},
    {nullptr, 2, false, 0},
    {nullptr, 1, false, 0},
    {"watermelon", 0, false, 0},
    {"bell", 0, false, 0},
    {"orange", 0, false, 0},
    {"grapes", 0, false, 0},
    {"lemon", 0, true, 0xfffff03a},
    {"cherries", 0, false, 0},
    {"triple_seven", 0, true, 0xffff3fbf},
    {"cherries", 0, true, 0xffff2e6e},
    {nullptr, 0, true, 0},  // the empty free-spin cell
    {nullptr, 3, true, 0},
    {nullptr, 2, true, 0},
    {nullptr, 1, true, 0},
}};

// The plates of one, two or three BARs in the 70 x 76 design box.
struct PlateStack {
  double plateHeight, gap, width;
};
// Indexed by BAR count, so entry 0 is never read: DrawBars runs only when bars > 0. As an example,
// three plates stand 3 × 16.5 + 2 × 5.5 = 60.5 units tall.
constexpr std::array<PlateStack, 4> kStacks = {{
    {0, 0, 0},
    {26, 0, 60},
    {20, 7, 58},
    {16.5, 5.5, 58},
}};

// The radius is half the plate's height, so both ends are fully round. The plate is built in
// layers: first a cyan copy offset 2.2 down and right as a shadow, then the violet gradient body
// with an ink outline, then the lettering, then a gloss over the top half.
void DrawEnamelPlate(QPainter& painter, const QRectF& plate) {
  const double radius = plate.height() * 0.5;
  painter.setPen(QPen(QColor(0x16, 0xd8, 0xf0), 1.6));
  painter.setBrush(QColor(0x16, 0xd8, 0xf0));
  painter.drawRoundedRect(plate.translated(2.2, 2.2), radius, radius);
  QLinearGradient body(plate.topLeft(), plate.bottomLeft());
  body.setColorAt(0, QColor(0xc8, 0x8c, 0xff));
  body.setColorAt(0.35, QColor(0x7a, 0x2c, 0xe8));
  body.setColorAt(1, QColor(0x3a, 0x0c, 0x8a));
  painter.setPen(QPen(QColor(neon::kInk), 2.6));
  painter.setBrush(body);
  painter.drawRoundedRect(plate, radius, radius);
  // The lettering is inset by 18% of the width on each side and 20% of the height top and bottom.
  const QPainterPath text = FittedText(QStringLiteral("BAR"),
                                       plate.adjusted(plate.width() * 0.18, plate.height() * 0.2,
                                                      -plate.width() * 0.18, -plate.height() * 0.2),
                                       40);
  // The outline is stroked first and the white fill goes over it. The fill then covers the
  // stroke's inner half, leaving 1.1 units of ink outside the letters.
  painter.setPen(QPen(QColor(neon::kInk), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(text);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(text);
  // The gloss fades from alpha 120 at the top to 0 at the vertical centre. It lies on a rectangle
  // covering the top half, pulled in by half the radius at each end.
  QLinearGradient gloss(plate.topLeft(), QPointF(plate.left(), plate.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 120));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setBrush(gloss);
  painter.drawRoundedRect(plate.adjusted(radius * 0.5, 1.5, -radius * 0.5, -plate.height() / 2),
                          radius * 0.4, radius * 0.4);
}

// A tube: a wide faint stroke for the light it throws, the coloured glass, a white-hot core.
void StrokeTube(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  painter.setBrush(Qt::NoBrush);
  // Four passes, widest first, so each narrower stroke lies on the wider one: 3.4 × width at alpha
  // 50, 2 × width at alpha 110, the full colour at width, and a core of 0.38 × width mixed 75%
  // toward white.
  for (const auto& [w, c] :
       {std::pair{width * 3.4, QColor(colour.red(), colour.green(), colour.blue(), 50)},
        std::pair{width * 2.0, QColor(colour.red(), colour.green(), colour.blue(), 110)},
        std::pair{width, colour}, std::pair{width * 0.38, Mix(colour, Qt::white, 0.75)}}) {
    painter.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
}

void DrawTubePlate(QPainter& painter, const QRectF& plate) {
  const double radius = plate.height() * 0.5;
  QPainterPath outline;
  // Inset by 1.5 so most of the 2-wide cyan glass stays inside the plate box.
  outline.addRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
  StrokeTube(painter, outline, QColor(0x16, 0xd8, 0xf0), 2.0);
  const QPainterPath text =
      FittedText(QStringLiteral("BAR"),
                 plate.adjusted(plate.width() * 0.22, plate.height() * 0.26, -plate.width() * 0.22,
                                -plate.height() * 0.26),
                 40, false);
  StrokeTube(painter, text, QColor(0xff, 0x3f, 0xbf), 1.1);
}

// Works in design-box units; DrawSymbol has already scaled the painter to the area. For two plates
// the stack is 2 × 20 + 7 = 47 tall, and top = (kCellSize − 47) / 2 − 1. The − 1 here and in left
// nudges the stack one unit up and left of centre.
void DrawBars(QPainter& painter, int count, bool tubes) {
  // count indexes kStacks directly, so it must lie between 1 and 3.
  const PlateStack& stack = kStacks[static_cast<size_t>(count)];
  const double total = count * stack.plateHeight + (count - 1) * stack.gap;
  double top = (kCellSize - total) / 2.0 - 1;
  const double left = (kCellShown - stack.width) / 2.0 - 1;
  for (int plate = 0; plate < count; ++plate, top += stack.plateHeight + stack.gap) {
    const QRectF box(left, top, stack.width, stack.plateHeight);
    tubes ? DrawTubePlate(painter, box) : DrawEnamelPlate(painter, box);
  }
}

}  // namespace

bool SymbolOnBlack(int symbol) {
  return kCells[static_cast<size_t>(symbol)].black;
}

// save and restore bracket everything, so the smoothing, pens and the bars' translate and scale do
// not leak into the caller's painter. The halo is painted first, so the drawing or plates sit on
// top of it.
void DrawSymbol(QPainter& painter, int symbol, const QRectF& area) {
  const CellDesign& design = kCells[static_cast<size_t>(symbol)];
  painter.save();
  Smooth(painter);
  if (design.halo != 0) {
    // The sign's light on the black glass behind it.
    QRadialGradient halo(area.center(), area.width() * 0.62);
    const QColor colour(design.halo);
    halo.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 120));
    halo.setColorAt(0.55, QColor(colour.red(), colour.green(), colour.blue(), 45));
    halo.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    // The halo's radius is 0.62 of the area's width, so it reaches past the sides of an area wider
    // than it is tall.
    painter.drawEllipse(area.center(), area.width() * 0.62, area.width() * 0.62);
  }
  if (design.svg != nullptr) {
    DrawSvg(painter, QString::fromLatin1(design.svg), area);
  } else if (design.bars > 0) {
    painter.translate(area.topLeft());
    painter.scale(area.width() / kCellShown, area.height() / kCellSize);
    DrawBars(painter, design.bars, design.black);
  }
  painter.restore();
}

}  // namespace art

namespace neon {
namespace {
// Twelve symbol numbers for the blur strip, all of them white-cell symbols, matching the strip's
// white fill.
constexpr std::array<int, 12> kBaseStrip = {0, 9, 3, 4, 5, 1, 6, 9, 2, 7, 0, 3};
}

QImage SymbolSheet(int cellSize) {
  QImage sheet(4 * cellSize, 4 * cellSize, QImage::Format_RGB32);
  QPainter painter(&sheet);
  // Computed in double so the cell's shown width is not cut by integer division. Each symbol is
  // drawn in the left part of its cell, full cell height.
  const double shown = cellSize * static_cast<double>(art::kCellShown) / art::kCellSize;
  for (int k = 0; k < art::kSymbolCount; ++k) {
    const QPoint corner((k % 4) * cellSize, (k / 4) * cellSize);
    painter.fillRect(QRect(corner, QSize(cellSize, cellSize)),
                     art::SymbolOnBlack(k) ? Qt::black : Qt::white);
    art::DrawSymbol(painter, k, QRectF(corner, QSizeF(shown, cellSize)));
  }
  return sheet;
}

QImage BlurStrip() {
  using art::kCellShown, art::kCellSize;
  // The strip is one cell wide and twelve cells tall, one per kBaseStrip entry, filled top to
  // bottom.
  QImage strip(kCellSize, kCellSize * static_cast<int>(kBaseStrip.size()),
               QImage::Format_ARGB32_Premultiplied);
  {
    QPainter painter(&strip);
    for (size_t i = 0; i < kBaseStrip.size(); ++i) {
      const QPointF corner(0, static_cast<double>(i) * kCellSize);
      painter.fillRect(QRectF(corner, QSizeF(kCellSize, kCellSize)), Qt::white);
      art::DrawSymbol(painter, kBaseStrip[i], QRectF(corner, QSizeF(kCellShown, kCellSize)));
    }
  }
  art::MotionBlurWrapped(strip, 23, 3);
  // Converting to RGB32 drops the alpha channel before the image goes out.
  return strip.convertToFormat(QImage::Format_RGB32);
}

}  // namespace neon
