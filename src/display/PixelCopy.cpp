#include "PixelCopy.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace zorvani {
namespace {

// An opaque RGB32 pixel (0xffRRGGBB) is stored with the same bytes in these formats, and an
// opaque picture drawn over them replaces what was there: rows can simply be copied in. A
// window's backing store on X is RGB32 or premultiplied ARGB32, depending on the visual.
bool TakesOpaqueRows(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ||
         format == QImage::Format_ARGB32;
}

}  // namespace

void CopyPixels(QImage& target, QPoint at, const QImage& source, const QRect& from) {
  if (!TakesOpaqueRows(target.format()) || source.format() != QImage::Format_RGB32 ||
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
  // The rows' addresses once: scanLine() checks for sharing (and would copy) on every call.
  const uchar* in = source.constScanLine(area.top()) + area.left() * sizeof(QRgb);
  uchar* out = target.scanLine(area.top() + shift.y()) + (area.left() + shift.x()) * sizeof(QRgb);
  const qsizetype inStride = source.bytesPerLine(), outStride = target.bytesPerLine();
  for (int y = area.top(); y <= area.bottom(); ++y, in += inStride, out += outStride)
    std::memcpy(out, in, rowBytes);
}

void DrawOpaque(QPainter& painter, QPoint at, const QImage& source, const QRect& from) {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
  const QTransform transform = painter.deviceTransform();
  const bool plainShift = transform.type() <= QTransform::TxTranslate &&
                          transform.dx() == std::floor(transform.dx()) &&
                          transform.dy() == std::floor(transform.dy());
  if (device != nullptr && device->devType() == QInternal::Image && plainShift &&
      painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
      painter.opacity() == 1.0) {
    auto* image = static_cast<QImage*>(device);
    if (TakesOpaqueRows(image->format()) && image->devicePixelRatio() == 1.0) {
      const QPoint shift(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
      CopyPixels(*image, at + shift, source, from);
      return;
    }
  }
  painter.drawImage(at, source, from);
}

}  // namespace zorvani
