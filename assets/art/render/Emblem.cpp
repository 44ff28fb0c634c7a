// The emblem in the top-left corner: a blue casino chip seen at a slant, with a gold Z, casting a
// soft shadow. The game lays it over the cabinet through a one-bit mask.

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "Effects.h"
#include "Layout.h"
#include "Painting.h"
#include "Pictures.h"

namespace art {
namespace {

constexpr int kFace = 200;          // chip_face.svg's size
constexpr double kDiameter = 116;   // the chip across, in emblem pixels
constexpr double kSquash = 0.47;    // seen from above at a slant
constexpr double kThickness = 8.5;  // of the chip's edge, in emblem pixels
constexpr int kOpaqueFrom = 20;     // alpha at which a pixel belongs to the emblem

}  // namespace

void DrawChipFace(QPainter& painter) {
  DrawSvg(painter, QStringLiteral("chip_face"), QRectF(0, 0, kFace, kFace));

  // The letter: gold, outlined dark, stretched upright so it reads after the squash.
  QPainterPath z = FittedText(QStringLiteral("Z"), QRectF(68, 68, 64, 64), 140);
  QTransform tall;
  tall.translate(100, 100);
  tall.scale(1.0, 1.3);
  tall.translate(-100, -100);
  z = tall.map(z);
  painter.setPen(QPen(QColor(0x1a, 0x0c, 0x00), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(z);
  QLinearGradient gold(0, 40, 0, 160);
  gold.setColorAt(0, QColor(0xff, 0xf8, 0xc8));
  gold.setColorAt(0.35, QColor(0xff, 0xd2, 0x3a));
  gold.setColorAt(0.55, QColor(0xb8, 0x7c, 0x00));
  gold.setColorAt(0.8, QColor(0xff, 0xe0, 0x70));
  gold.setColorAt(1, QColor(0x9a, 0x62, 0x00));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gold);
  painter.drawPath(z);
}

namespace {

// The face drawn `pixels` wide (it is then squashed down to the emblem's size).
QImage Face(int pixels) {
  QImage face = NewLayer(pixels, pixels);
  QPainter painter(&face);
  Smooth(painter);
  MapDesignTo(painter, QSize(kFace, kFace), face.size());
  DrawChipFace(painter);
  return face;
}

QImage Darkened(const QImage& image, double factor) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < result.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const QRgb p = row[x];
      auto dim = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
      row[x] = qRgba(dim(qRed(p)), dim(qGreen(p)), dim(qBlue(p)), qAlpha(p));
    }
  }
  return result;
}

// The chip on a transparent layer of `size` pixels (kEmblemWidth x kEmblemHeight by design).
QImage Chip(QSize size) {
  const QSize design(kEmblemWidth, kEmblemHeight);
  QTransform toPixels;
  toPixels.scale(static_cast<double>(size.width()) / kEmblemWidth,
                 static_cast<double>(size.height()) / kEmblemHeight);
  if (size == design) toPixels.reset();
  // Never upscaled: the face has at least as many pixels as the chip is wide.
  const int facePixels =
      std::max(kFace, static_cast<int>(std::ceil(kDiameter * toPixels.m11() - 1e-9)));
  const QImage face = Face(facePixels);
  QImage chip = NewLayer(size.width(), size.height());
  const double height = kDiameter * kSquash + kThickness;
  const QPointF centre(kEmblemWidth / 2.0 - 1,
                       (kEmblemHeight - height) / 2.0 + kDiameter * kSquash / 2 - 1);

  // A soft shadow on the cabinet, down and to the right.
  {
    QImage shadow = NewLayer(size.width(), size.height());
    QPainter caster(&shadow);
    Smooth(caster);
    MapDesignTo(caster, design, size);
    caster.setPen(Qt::NoPen);
    caster.setBrush(QColor(0, 0, 0, 150));
    const double rx = kDiameter / 2, ry = kDiameter * kSquash / 2;
    caster.drawEllipse(centre + QPointF(2, 3 + kThickness / 2), rx, ry + kThickness / 2);
    caster.end();
    AddShadow(chip, shadow, 1.6 * toPixels.m11());
  }

  QPainter painter(&chip);
  Smooth(painter);
  auto place = [&](double drop) {
    QTransform t;
    t.translate(centre.x(), centre.y() + drop);
    t.scale(kDiameter / facePixels, kDiameter * kSquash / facePixels);
    t.translate(-facePixels / 2.0, -facePixels / 2.0);
    painter.setTransform(t * toPixels);
  };
  // The edge: the face stacked downwards, darker towards the bottom, so the edge inserts run
  // down the side.
  const QImage side = Darkened(face, 0.62), underside = Darkened(face, 0.3);
  place(kThickness);
  painter.drawImage(0, 0, underside);
  for (double drop = kThickness - 0.5; drop > 0; drop -= 0.5) {
    place(drop);
    painter.drawImage(0, 0, side);
  }
  place(0);
  painter.drawImage(0, 0, face);

  // A sheen across the face.
  painter.setTransform(toPixels);
  const QRectF top(centre.x() - kDiameter / 2, centre.y() - kDiameter * kSquash / 2, kDiameter,
                   kDiameter * kSquash);
  QRadialGradient sheen(QPointF(top.left() + top.width() * 0.35, top.top() + top.height() * 0.3),
                        top.width() * 0.45);
  sheen.setColorAt(0, QColor(255, 255, 255, 90));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sheen);
  painter.drawEllipse(top.adjusted(3, 2, -3, -2));
  return chip;
}

}  // namespace

Emblem MakeEmblem(const QImage& background, int cabinetWidth) {
  const QSize size = ScaledSize(QSize(kEmblemWidth, kEmblemHeight), cabinetWidth);
  // Where the game lays it: centred in the corner's area, as the display places it.
  const zorvani::ScreenScale scale(cabinetWidth);
  const int left = (scale(kEmblemAreaWidth) - size.width()) / 2, upper = scale(kEmblemTop);
  return MakeEmblemOver(background.copy(QRect(QPoint(left, upper), size)), size);
}

Emblem MakeEmblemOver(const QImage& cover, QSize size) {
  const int width = size.width(), height = size.height();
  const QImage chip = Chip(size);
  Emblem emblem;
  emblem.logo = QImage(width, height, QImage::Format_RGB32);
  emblem.mask.width = width;
  emblem.mask.height = height;
  emblem.mask.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  emblem.mask.indices.resize(static_cast<size_t>(width * height));
  const QImage under = cover.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QRgb p = chip.pixel(x, y);  // unpremultiplied
      const bool opaque = qAlpha(p) >= kOpaqueFrom;
      emblem.mask.indices[static_cast<size_t>(y * width + x)] = opaque ? 0 : 1;
      if (!opaque) {
        emblem.logo.setPixel(x, y, qRgb(0, 0, 0));
        continue;
      }
      // Soft edges over the cabinet's own colour there, so the edge stays smooth.
      const double a = qAlpha(p) / 255.0;
      const QRgb b = under.pixel(x, y);
      auto over = [a](int top, int bottom) {
        return static_cast<int>(std::lround(top * a + bottom * (1 - a)));
      };
      emblem.logo.setPixel(
          x, y, qRgb(over(qRed(p), qRed(b)), over(qGreen(p), qGreen(b)), over(qBlue(p), qBlue(b))));
    }
  }
  return emblem;
}

}  // namespace art
