// The application icon for the desktop's menus and launchers: the emblem's chip face, straight
// on, drawn at each size from the same vector source rather than scaled from one bitmap.

#include <QSvgGenerator>

#include "Painting.h"
#include "Pictures.h"

namespace art {
namespace {

constexpr double kFaceSize = 200;  // DrawChipFace's square
// A little room around the chip, as the desktop's own icons leave.
constexpr double kMarginFraction = 1.0 / 32;

void DrawIcon(QPainter& painter, double size) {
  Smooth(painter);
  const double margin = size * kMarginFraction;
  painter.translate(margin, margin);
  painter.scale((size - 2 * margin) / kFaceSize, (size - 2 * margin) / kFaceSize);
  DrawChipFace(painter);
}

}  // namespace

QImage AppIcon(int size) {
  QImage icon = NewLayer(size, size);
  QPainter painter(&icon);
  DrawIcon(painter, size);
  painter.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

void WriteAppIconSvg(const QString& path) {
  constexpr int kSize = 256;
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSize, kSize));
  svg.setViewBox(QRect(0, 0, kSize, kSize));
  svg.setTitle(QStringLiteral("Zorvani Slots"));
  svg.setDescription(QStringLiteral("A blue casino chip with a gold Z"));
  QPainter painter(&svg);
  DrawIcon(painter, kSize);
  if (!painter.end()) Fail(QStringLiteral("cannot write %1").arg(path));
}

}  // namespace art
