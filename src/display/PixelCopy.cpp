#include "PixelCopy.h"

#include <QPainter>
#include <cstring>

namespace zorvani {

void CopyPixels(QImage& target, QPoint at, const QImage& source, const QRect& from) {
  if (target.format() != QImage::Format_RGB32 || source.format() != QImage::Format_RGB32 ||
      target.devicePixelRatio() != 1.0 || source.devicePixelRatio() != 1.0) {
    QPainter painter(&target);
    painter.drawImage(at, source, from);
    return;
  }
  // Clip in source coordinates: to the source picture, then to the target moved over it.
  const QPoint shift = at - from.topLeft();
  const QRect area = from & source.rect() & target.rect().translated(-shift);
  if (area.isEmpty()) return;
  const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + area.left();
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y + shift.y())) + area.left() + shift.x();
    std::memcpy(out, in, rowBytes);
  }
}

}  // namespace zorvani
