// The reel symbols: the sheet the stopped reels show, the blurred strips of spinning reels and
// the small icons of the feature counters.

#include <QLinearGradient>
#include <array>
#include <cmath>

#include "Effects.h"
#include "Layout.h"
#include "Painting.h"
#include "Pictures.h"

namespace art {
namespace {

struct CellDesign {
  const char* svg;  // a drawing in svg/, or nullptr
  int bars;         // BAR plates, when there is no drawing
  bool black;       // a free-spin cell
};

constexpr std::array<CellDesign, kSymbolCount> kCells = {{
    {"seven", 0, false},
    {nullptr, 3, false},
    {nullptr, 2, false},
    {nullptr, 1, false},
    {"watermelon", 0, false},
    {"bell", 0, false},
    {"orange", 0, false},
    {"grapes", 0, false},
    {"lemon", 0, true},
    {"cherries", 0, false},
    {"triple_seven", 0, true},
    {"cherries", 0, true},
    {nullptr, 0, true},  // the empty free-spin cell
    {nullptr, 3, true},
    {nullptr, 2, true},
    {nullptr, 1, true},
}};

// Symbols along the spinning strips, top to bottom.
constexpr std::array<int, 12> kBaseStrip = {0, 9, 3, 4, 5, 1, 6, 9, 2, 7, 0, 3};
constexpr std::array<int, 12> kFreeSpinStrip = {11, 10, 8, 13, 11, 14, 8, 10, 15, 11, 8, 13};

struct PlateStack {
  double plateHeight, gap, width;
};
// Indexed by the number of plates.
constexpr std::array<PlateStack, 4> kStacks = {{
    {0, 0, 0},
    {27, 0, 62},
    {21, 6, 60},
    {17.5, 4.5, 60},
}};

// BAR plates in the 70 x 76 design box: black with white letters on the white cells, polished
// gold with dark letters on the black ones.
void DrawBars(QPainter& painter, int count, bool gold) {
  const PlateStack& stack = kStacks[static_cast<size_t>(count)];
  const double total = count * stack.plateHeight + (count - 1) * stack.gap;
  double top = (kCellSize - total) / 2.0;
  const double left = (kCellShown - stack.width) / 2.0;
  for (int plate = 0; plate < count; ++plate, top += stack.plateHeight + stack.gap) {
    const QRectF outer(left, top, stack.width, stack.plateHeight);
    const double radius = stack.plateHeight * 0.24;

    QLinearGradient body(outer.topLeft(), outer.bottomLeft());
    if (gold) {
      body.setColorAt(0, QColor(0xff, 0xf4, 0xb8));
      body.setColorAt(0.35, QColor(0xf2, 0xc2, 0x34));
      body.setColorAt(0.75, QColor(0xa0, 0x66, 0x00));
      body.setColorAt(1, QColor(0xe8, 0xb4, 0x3c));
    } else {
      body.setColorAt(0, QColor(0x5a, 0x5a, 0x5e));
      body.setColorAt(0.4, QColor(0x14, 0x14, 0x16));
      body.setColorAt(0.8, QColor(0x00, 0x00, 0x00));
      body.setColorAt(1, QColor(0x2c, 0x2c, 0x30));
    }
    painter.setPen(QPen(gold ? QColor(0x3a, 0x22, 0x00) : QColor(0, 0, 0), 1.6));
    painter.setBrush(body);
    painter.drawRoundedRect(outer, radius, radius);

    // A keyline just inside the edge.
    const QRectF inner = outer.adjusted(2.4, 2.2, -2.4, -2.2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(gold ? QColor(0x6a, 0x44, 0x00, 200) : QColor(255, 255, 255, 220), 1.0));
    painter.drawRoundedRect(inner, radius * 0.6, radius * 0.6);

    // Gloss on the upper half.
    QLinearGradient gloss(outer.topLeft(), QPointF(outer.left(), outer.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, gold ? 150 : 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(inner.adjusted(1, 0.5, -1, -inner.height() / 2), radius * 0.5,
                            radius * 0.5);

    const QRectF letters = outer.adjusted(stack.width * 0.15, stack.plateHeight * 0.22,
                                          -stack.width * 0.15, -stack.plateHeight * 0.22);
    const QPainterPath text = FittedText(QStringLiteral("BAR"), letters, 40);
    if (gold) {
      painter.setBrush(QColor(255, 250, 220, 200));
      painter.drawPath(text.translated(0.6, 0.7));
      painter.setBrush(QColor(0x2a, 0x14, 0x00));
    } else {
      painter.setBrush(Qt::white);
    }
    painter.drawPath(text);
  }
}

}  // namespace

bool SymbolOnBlack(int symbol) {
  return kCells[static_cast<size_t>(symbol)].black;
}

void DrawSymbol(QPainter& painter, int symbol, const QRectF& area) {
  const CellDesign& design = kCells[static_cast<size_t>(symbol)];
  painter.save();
  Smooth(painter);
  if (design.svg != nullptr) {
    DrawSvg(painter, QString::fromLatin1(design.svg), area);
  } else if (design.bars > 0) {
    painter.translate(area.topLeft());
    painter.scale(area.width() / kCellShown, area.height() / kCellSize);
    DrawBars(painter, design.bars, design.black);
  }
  painter.restore();
}

QImage SymbolSheet(int cabinetWidth) {
  // Cells sit on whole pixels, CellSize apart, as the display cuts them out.
  const int cell = ScaledSize(QSize(kCellSize, kCellSize), cabinetWidth).width();
  const double factor = static_cast<double>(cell) / kCellSize;
  QImage sheet(ScaledSize(QSize(4 * kCellSize, 4 * kCellSize), cabinetWidth), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int k = 0; k < kSymbolCount; ++k) {
    const QPoint corner((k % 4) * cell, (k / 4) * cell);
    painter.fillRect(QRect(corner, QSize(cell, cell)), SymbolOnBlack(k) ? Qt::black : Qt::white);
    DrawSymbol(painter, k, QRectF(corner, QSizeF(kCellShown * factor, kCellSize * factor)));
  }
  return sheet;
}

QImage BlurStrip(bool freeSpins, int cabinetWidth) {
  const auto& order = freeSpins ? kFreeSpinStrip : kBaseStrip;
  const QSize design(kCellSize, kCellSize * static_cast<int>(order.size()));
  const QSize size = ScaledSize(design, cabinetWidth);
  QImage strip(size, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter painter(&strip);
    MapDesignTo(painter, design, size);
    for (size_t i = 0; i < order.size(); ++i) {
      const QPointF corner(0, static_cast<double>(i) * kCellSize);
      painter.fillRect(QRectF(corner, QSizeF(kCellSize, kCellSize)),
                       freeSpins ? Qt::black : Qt::white);
      DrawSymbol(painter, order[i], QRectF(corner, QSizeF(kCellShown, kCellSize)));
    }
  }
  // Three 23-row boxes: close to a Gaussian smear of about 11 rows either way (in design rows).
  const int length = static_cast<int>(std::lround(23.0 * size.height() / design.height()));
  MotionBlurWrapped(strip, length, 3);
  return strip.convertToFormat(QImage::Format_RGB32);
}

QImage BonusIcons(int cabinetWidth) {
  constexpr int kIcon = 16;
  // Each icon a whole number of pixels tall, so the game can cut one out without stretching.
  const QSize design(kIcon, 3 * kIcon);
  const QSize icon = ScaledSize(QSize(kIcon, kIcon), cabinetWidth);
  const QSize size(icon.width(), 3 * icon.height());
  QImage icons(size, QImage::Format_RGB32);
  icons.fill(Qt::black);
  QPainter painter(&icons);
  Smooth(painter);
  MapDesignTo(painter, design, size);
  // The bar: the single gold plate, a little taller than on the reels, filling the square.
  const PlateStack& single = kStacks[1];
  const QRectF plate(0.5, 3.5, kIcon - 1.0, 9);
  painter.save();
  painter.translate(plate.topLeft());
  painter.scale(plate.width() / single.width, plate.height() / single.plateHeight);
  painter.translate(-(kCellShown - single.width) / 2, -(kCellSize - single.plateHeight) / 2);
  DrawBars(painter, 1, true);
  painter.restore();
  // The fruit and the bell: the cell shape squeezed into the square.
  auto box = [](int row) { return QRectF(0, row * kIcon - 0.5, kIcon, kIcon + 1.0); };
  DrawSvg(painter, QStringLiteral("cherries"), box(1));
  DrawSvg(painter, QStringLiteral("bell"), box(2));
  return icons;
}

}  // namespace art
