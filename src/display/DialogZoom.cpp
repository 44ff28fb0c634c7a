/*
 * Scales the dialogs laid out for the design cabinet: DialogZoomFor picks one zoom factor, and the
 * Zoomed overloads apply it to lengths, rectangles, sizes and fonts.
 */
#include "DialogZoom.h"

#include <algorithm>
#include <cmath>

#include "ScreenScale.h"

namespace zorvani {
namespace {

// Room left around a dialog for the window manager's title bar and borders.
constexpr int kFrameWidth = 16, kFrameHeight = 48;

}  // namespace

double DialogZoomFor(double cabinetWidth, QSize designSize, QSize available) {
  double zoom = std::clamp(cabinetWidth / kDesignWidth, kMinDialogZoom, kMaxDialogZoom);
  // The fit to the screen is skipped when the design size or the available area is unknown; then
  // only the clamp applies.
  if (designSize.width() > 0 && designSize.height() > 0 && !available.isEmpty()) {
    const double fitsWide =
        static_cast<double>(available.width() - kFrameWidth) / designSize.width();
    const double fitsHigh =
        static_cast<double>(available.height() - kFrameHeight) / designSize.height();
    zoom = std::min({zoom, fitsWide, fitsHigh});
  }
  // The floor comes last, so it wins even when the dialog then no longer fits the screen.
  return std::max(zoom, kSmallestDialogZoom);
}

int Zoomed(int designValue, double zoom) {
  return static_cast<int>(std::lround(designValue * zoom));
}

QRect Zoomed(const QRect& design, double zoom) {
  const int left = Zoomed(design.x(), zoom), top = Zoomed(design.y(), zoom);
  // Each edge is rounded, not the width: x 3, width 3 at zoom 1.5 gives left 5 and right 9, and a
  // neighbour starting at 6 also starts at 9.
  return {left, top, Zoomed(design.x() + design.width(), zoom) - left,
          Zoomed(design.y() + design.height(), zoom) - top};
}

QSize Zoomed(QSize design, double zoom) {
  return {Zoomed(design.width(), zoom), Zoomed(design.height(), zoom)};
}

QSize OpeningSizeWithin(QSize wanted, QSize available) {
  if (available.isEmpty()) return wanted;
  return wanted.boundedTo(available - QSize(kFrameWidth, kFrameHeight));
}

QFont Zoomed(const QFont& font, double zoom) {
  QFont zoomed = font;
  if (font.pixelSize() > 0) {
    // At least 1, since rounding a small size down to 0 would be invalid.
    zoomed.setPixelSize(std::max(1, Zoomed(font.pixelSize(), zoom)));
  } else {
    zoomed.setPointSizeF(font.pointSizeF() * zoom);
  }
  return zoomed;
}

}  // namespace zorvani
