/*
 * Works out how far a dialog is enlarged, then enlarges a dialog already built at its design size.
 * DialogZoomFor takes the factor from the cabinet width, clamped to the allowed range, and lowers
 * it so that the dialog plus its window frame fits the available screen area. The Zoomed overloads
 * scale and round single values, rectangles, sizes and fonts. ZoomDialog applies them to the
 * dialog's fonts, its child geometries, its button icon sizes and its own size. It multiplies
 * whatever is current, so a second call on the same dialog compounds the zoom.
 */
#include "DialogZoom.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ScreenScale.h"

namespace zorvani {
namespace {

// Room left around a dialog for the window manager's title bar and borders.
constexpr int kFrameWidth = 16, kFrameHeight = 48;

}  // namespace

double DialogZoomFor(double cabinetWidth, QSize designSize, QSize available) {
  // For example, a cabinet 1.5 times kDesignWidth wide gives 1.5, provided that value lies between
  // the limits.
  double zoom = std::clamp(cabinetWidth / kDesignWidth, kMinDialogZoom, kMaxDialogZoom);
  // The screen cap applies only when both design sides are positive and there is an available
  // area, which avoids a division by zero.
  if (designSize.width() > 0 && designSize.height() > 0 && !available.isEmpty()) {
    // For example, a screen 1280 pixels wide and a 616-pixel design give (1280 - 16) / 616, about
    // 2.05.
    const double fitsWide =
        static_cast<double>(available.width() - kFrameWidth) / designSize.width();
    const double fitsHigh =
        static_cast<double>(available.height() - kFrameHeight) / designSize.height();
    zoom = std::min({zoom, fitsWide, fitsHigh});
  }
  // A screen smaller than the design gets the design: it was never zoomed below it.
  return std::max(zoom, kMinDialogZoom);
}

int Zoomed(int designValue, double zoom) {
  return static_cast<int>(std::lround(designValue * zoom));
}

// Both edges are rounded rather than the width, so rectangles that share an edge still meet. For
// example, x 5 and width 5 at zoom 1.5 give left 8 and right 15, a width of 7; rounding the width
// alone would give 8 and end at 16.
QRect Zoomed(const QRect& design, double zoom) {
  const int left = Zoomed(design.x(), zoom), top = Zoomed(design.y(), zoom);
  return {left, top, Zoomed(design.x() + design.width(), zoom) - left,
          Zoomed(design.y() + design.height(), zoom) - top};
}

QSize Zoomed(QSize design, double zoom) {
  return {Zoomed(design.width(), zoom), Zoomed(design.height(), zoom)};
}

QFont Zoomed(const QFont& font, double zoom) {
  QFont zoomed = font;
  // A pixel-sized font stays in pixels and never drops below 1; a point-sized font is scaled in
  // points.
  if (font.pixelSize() > 0) {
    zoomed.setPixelSize(std::max(1, Zoomed(font.pixelSize(), zoom)));
  } else {
    zoomed.setPointSizeF(font.pointSizeF() * zoom);
  }
  return zoomed;
}

void ZoomDialog(QWidget& dialog, double zoom) {
  if (zoom == 1.0) return;
  // Every font is read before any is changed: a child's font resolves against its parent's.
  const QList<QWidget*> children = dialog.findChildren<QWidget*>();
  std::vector<std::pair<QWidget*, QFont>> fonts;
  for (QWidget* child : children) {
    // Only fonts set explicitly on a child are zoomed; the others inherit the dialog's zoomed
    // font, and zooming them again would double the zoom.
    if (child->testAttribute(Qt::WA_SetFont)) fonts.emplace_back(child, child->font());
  }
  const QFont dialogFont = dialog.font();
  // A dialog whose minimum equals its maximum is fixed-size. It gets a new fixed size, because a
  // plain resize cannot go beyond its maximum.
  const QSize fixed = dialog.minimumSize() == dialog.maximumSize() ? dialog.size() : QSize();
  dialog.setFont(Zoomed(dialogFont, zoom));
  for (const auto& [child, font] : fonts) child->setFont(Zoomed(font, zoom));
  for (QWidget* child : children) {
    // A child top-level window keeps its own geometry.
    if (child->isWindow()) continue;
    // Geometry is relative to the parent, so nested children scale inside their already zoomed
    // parents.
    child->setGeometry(Zoomed(child->geometry(), zoom));
    if (auto* button = qobject_cast<QAbstractButton*>(child)) {
      button->setIconSize(Zoomed(button->iconSize(), zoom));
    }
  }
  if (fixed.isValid()) {
    dialog.setFixedSize(Zoomed(fixed, zoom));
  } else {
    dialog.resize(Zoomed(dialog.size(), zoom));
  }
}

}  // namespace zorvani
