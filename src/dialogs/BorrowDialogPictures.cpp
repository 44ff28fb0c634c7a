/*
 * Draws the borrow window's chips and check mark from vector shapes in a 66 by 42 design space,
 * scaled to the requested pixel size. ChipOnTransparent picks a ChipDesign by tag, then paints a
 * shadow, the edge band with its front inserts, the lacquered face and the fitted amount, each
 * layer covering the one before. ChipPicture sets that chip on solid teal, and CheckMarkIcon draws
 * a two-stroke tick in a 24-unit grid for a given pixel density.
 */
#include "BorrowDialogPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvani {
namespace {

struct ChipDesign {
  QColor light, body, dark;  // the lacquer, from its highlight to its shadow
  QColor lettering;
  const char* amount;
};

constexpr int kTagCount = 4;

// Indexed by tag: 0 blue $1,000, 1 red $100, 2 green $10, 3 black $1; the amount text is what
// DrawAmount fits onto the face.
const std::array<ChipDesign, kTagCount>& Designs() {
  static const std::array<ChipDesign, kTagCount> designs = {{
      {QColor(0x74, 0x9a, 0xff), QColor(0x1f, 0x45, 0xc8), QColor(0x08, 0x18, 0x5e),
       QColor(0x3c, 0xf4, 0xff), "$1,000"},
      {QColor(0xff, 0x78, 0x66), QColor(0xc4, 0x12, 0x1a), QColor(0x52, 0x02, 0x06),
       QColor(0xff, 0xe2, 0x3a), "$100"},
      {QColor(0x76, 0xe6, 0x80), QColor(0x14, 0x96, 0x2e), QColor(0x04, 0x3c, 0x14),
       QColor(0xff, 0xe2, 0x3a), "$10"},
      {QColor(0x6a, 0x6a, 0x72), QColor(0x1e, 0x1e, 0x22), QColor(0x00, 0x00, 0x00),
       QColor(0xff, 0xff, 0xff), "$1"},
  }};
  return designs;
}

// The chip lies flat and is seen from above at a slant: its round face is an ellipse, with the
// edge showing below it.
constexpr double kCentreX = 33, kFaceY = 18, kRadiusX = 31, kRadiusY = 15, kThickness = 6;

QPointF OnRim(double angle, double scale, double centreY) {
  return {kCentreX + kRadiusX * scale * std::cos(angle),
          centreY + kRadiusY * scale * std::sin(angle)};
}

// The eight white inserts of the edge, as seen on the side of the chip facing the viewer.
void DrawEdge(QPainter& painter, const ChipDesign& design) {
  // The side is the lower ellipse joined to the rectangle between the two rims; the face drawn
  // later hides its top.
  const double bottomY = kFaceY + kThickness;
  QLinearGradient side(kCentreX - kRadiusX, 0, kCentreX + kRadiusX, 0);
  side.setColorAt(0, design.dark);
  side.setColorAt(0.35, design.body);
  side.setColorAt(1, design.dark);
  QPainterPath band;
  band.addEllipse(QPointF(kCentreX, bottomY), kRadiusX, kRadiusY);
  band.addRect(QRectF(kCentreX - kRadiusX, kFaceY, 2 * kRadiusX, kThickness));
  // Winding fill and simplified() merge the ellipse and the rectangle into one outline, so the pen
  // draws no seam across the band.
  band.setFillRule(Qt::WindingFill);
  painter.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
  painter.setBrush(side);
  painter.drawPath(band.simplified());

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xf2, 0xf2, 0xea));
  constexpr double kHalfWidth = 10 * std::numbers::pi / 180;
  for (int k = 0; k < 8; ++k) {
    const double a = (22.5 + 45.0 * k) * std::numbers::pi / 180;
    // Only k 0 to 3 (22.5 to 157.5 degrees) have a positive sine with y growing downward, so four
    // of the eight inserts are drawn.
    if (std::sin(a) <= 0) continue;  // behind the chip
    QPainterPath insert;
    insert.moveTo(OnRim(a - kHalfWidth, 1, kFaceY));
    insert.lineTo(OnRim(a + kHalfWidth, 1, kFaceY));
    insert.lineTo(OnRim(a + kHalfWidth, 1, bottomY));
    insert.lineTo(OnRim(a - kHalfWidth, 1, bottomY));
    insert.closeSubpath();
    painter.drawPath(insert);
  }
}

// The face, drawn as a circle of radius 100 squeezed into the face ellipse.
void DrawFace(QPainter& painter, const ChipDesign& design) {
  painter.save();
  painter.translate(kCentreX, kFaceY);
  // After this, a circle of radius 100 fills the face ellipse, 31 wide and 15 high.
  painter.scale(kRadiusX / 100.0, kRadiusY / 100.0);

  QRadialGradient lacquer(QPointF(0, 0), 100, QPointF(-30, -45));
  lacquer.setColorAt(0, design.light);
  lacquer.setColorAt(0.55, design.body);
  lacquer.setColorAt(1, design.dark);
  painter.setPen(QPen(QColor(0, 0, 0, 220), 4));
  painter.setBrush(lacquer);
  painter.drawEllipse(QPointF(0, 0), 99, 99);

  // Edge inserts on the face.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xf6, 0xf6, 0xf0));
  for (int k = 0; k < 8; ++k) {
    QPainterPath insert;
    // Each insert is a 20-degree ring segment between radii 74 and 96, centred on 22.5 + 45k
    // degrees.
    const double start = 12.5 + 45.0 * k;
    insert.arcMoveTo(QRectF(-96, -96, 192, 192), start);
    insert.arcTo(QRectF(-96, -96, 192, 192), start, 20);
    // Comes back along the inner circle with a negative sweep, so the segment closes as one band.
    insert.arcTo(QRectF(-74, -74, 148, 148), start + 20, -20);
    insert.closeSubpath();
    painter.drawPath(insert);
  }

  // A dashed ring, then the gold-rimmed inlay that carries the amount.
  QPen dashes(QColor(255, 255, 255, 170), 3);
  // Qt measures dashes in pen widths: dashes 3 wide with gaps of 2.5.
  dashes.setDashPattern({3, 2.5});
  painter.setPen(dashes);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), 70, 70);

  QLinearGradient gold(-66, -66, 66, 66);
  gold.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
  gold.setColorAt(0.4, QColor(0xf0, 0xc0, 0x30));
  gold.setColorAt(0.7, QColor(0xa8, 0x70, 0x00));
  gold.setColorAt(1, QColor(0xff, 0xe2, 0x7a));
  QRadialGradient inlay(QPointF(0, 0), 64, QPointF(-20, -30));
  inlay.setColorAt(0, design.body);
  inlay.setColorAt(1, design.dark);
  painter.setPen(QPen(QBrush(gold), 8));
  painter.setBrush(inlay);
  // The 8-wide gold pen straddles radius 63, covering 59 to 67 and leaving the dashed ring at 70
  // clear.
  painter.drawEllipse(QPointF(0, 0), 63, 63);

  // Gloss over the upper half.
  QLinearGradient gloss(0, -100, 0, 0);
  gloss.setColorAt(0, QColor(255, 255, 255, 120));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  // A 160 by 100 ellipse from y -94 to 6 covers the upper half, and the gradient fades it out by y
  // 0.
  painter.drawEllipse(QRectF(-80, -94, 160, 100));
  painter.restore();
}

// The amount, upright, in the chip's lettering colour with a dark outline.
void DrawAmount(QPainter& painter, const ChipDesign& design) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(20);
  QPainterPath text;
  text.addText(0, 0, font, QString::fromLatin1(design.amount));
  const QRectF ink = text.boundingRect();
  const QRectF box(kCentreX - 17.5, kFaceY - 5.5, 35, 11);
  // The smaller of the two ratios, so the whole text fits without distortion before being centred
  // in the box.
  const double scale = std::min(box.width() / ink.width(), box.height() / ink.height());
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-ink.center().x(), -ink.center().y());
  text = fit.map(text);
  // Outline first, then the fill over it: the fill hides the inner half of the stroke and leaves a
  // dark rim around the letters.
  painter.setPen(QPen(QColor(0, 0, 0, 230), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(text);
  painter.setPen(Qt::NoPen);
  painter.setBrush(design.lettering);
  painter.drawPath(text);
}

}  // namespace

QImage ChipOnTransparent(int tag, QSize size) {
  // Out-of-range tags take the nearest design: -1 gets the $1,000 chip and 9 the $1 chip.
  const ChipDesign& design = Designs()[static_cast<size_t>(std::clamp(tag, 0, kTagCount - 1))];
  // At least one pixel each way, since an empty size would give no image to paint.
  const int width = std::max(1, size.width());
  const int height = std::max(1, size.height());
  QImage chip(width, height, QImage::Format_ARGB32_Premultiplied);
  chip.fill(Qt::transparent);
  QPainter painter(&chip);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn in the design's coordinates, at the picture's size.
  painter.scale(static_cast<double>(width) / kChipWidth, static_cast<double>(height) / kChipHeight);
  // A soft shadow where the chip rests.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 50));
  // Set one right of and two below the chip's bottom rim, and drawn first so that the chip covers
  // most of it.
  painter.drawEllipse(QPointF(kCentreX + 1, kFaceY + kThickness + 2), kRadiusX, kRadiusY);
  DrawEdge(painter, design);
  DrawFace(painter, design);
  DrawAmount(painter, design);
  return chip;
}

QImage ChipPicture(int tag) {
  QImage picture(kChipWidth, kChipHeight, QImage::Format_RGB32);
  picture.fill(kChipTeal);
  QPainter painter(&picture);
  painter.drawImage(0, 0, ChipOnTransparent(tag));
  return picture;
}

QIcon CheckMarkIcon(int size, qreal density) {
  // Device pixels, at least one: size 36 at density 2 gives 72.
  const int pixels = std::max(static_cast<int>(std::lround(size * density)), 1);
  QPixmap mark(pixels, pixels);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(pixels / 24.0, pixels / 24.0);
  QPainterPath tick;
  tick.moveTo(4, 13);
  tick.lineTo(9.5, 18.5);
  tick.lineTo(20, 5);
  painter.setBrush(Qt::NoBrush);
  // A wide dark stroke under a narrower bright one on the same path gives the tick its border.
  painter.setPen(QPen(QColor(0x0b, 0x4a, 0x12), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  painter.setPen(QPen(QColor(0x2c, 0xb8, 0x3c), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  painter.end();
  // Pixels over size, so the icon's logical size is `size`: 72 over 36 gives ratio 2, and size 0
  // gives one pixel at ratio 1.
  mark.setDevicePixelRatio(pixels / static_cast<qreal>(std::max(size, 1)));
  return QIcon(mark);
}

}  // namespace zorvani
