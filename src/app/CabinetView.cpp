/*
 * Shows the painter's surface in a widget: the surface, in device pixels, is centred in the view
 * with black around it, and points pass between logical widget coordinates and cabinet pixels
 * through DeviceOrigin and the device pixel ratio. Each paint copies the surface, then the rolling
 * reel strips, then the focus ring that CabinetButtonFocus places. Mouse, key, Tab and resize
 * events go out through hooks set by the owner, and every drawn cabinet area also asks the
 * accessibility model for a deferred refresh.
 */
#include "CabinetView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "CabinetAccessibility.h"
#include "CabinetPainter.h"
#include "PixelCopy.h"

namespace zorvani {

CabinetView::CabinetView(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted here, so Qt need not clear the background first; StrongFocus lets Tab
  // and clicks give the view the keyboard.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(false);
}

int CabinetView::FittingCabinetWidth(QSize devicePixels) {
  // The cabinet is 4:3; its height is the width's three quarters, rounded down.
  const int byHeight = static_cast<int>(int64_t{devicePixels.height()} * 4 / 3);
  // At least 1, even for a view with no area.
  return std::max(1, std::min(devicePixels.width(), byHeight));
}

QSize CabinetView::DeviceSize() const {
  const qreal ratio = devicePixelRatioF();
  // The 0.01 keeps a product such as 999.9999 from flooring to 999.
  return {static_cast<int>(std::floor(width() * ratio + 0.01)),
          static_cast<int>(std::floor(height() * ratio + 0.01))};
}

void CabinetView::SetCabinet(const CabinetPainter* cabinet) {
  cabinet_ = cabinet;
  // The surface pointer is cached for every later paint, and the whole view is repainted.
  surface_ = cabinet != nullptr ? &cabinet->Surface() : nullptr;
  update();
}

QPoint CabinetView::DeviceOrigin() const {
  if (surface_ == nullptr) return {};
  const QSize area = DeviceSize();
  // A 1600-pixel view with a 1333-pixel surface gives (1600 - 1333) / 2 = 133; a surface larger
  // than the view starts at 0.
  return {std::max(0, (area.width() - surface_->width()) / 2),
          std::max(0, (area.height() - surface_->height()) / 2)};
}

QRectF CabinetView::CabinetRect() const {
  if (surface_ == nullptr) return {};
  const qreal ratio = devicePixelRatioF();
  return {QPointF(DeviceOrigin()) / ratio, QSizeF(surface_->size()) / ratio};
}

QPoint CabinetView::ToCabinet(QPointF point) const {
  const QPointF device = point * devicePixelRatioF() - QPointF(DeviceOrigin());
  // Flooring keeps points left of or above the cabinet negative instead of rounding them to 0.
  return {static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y()))};
}

void CabinetView::paintEvent(QPaintEvent* event) {
  PaintCabinet(event->region());
  PaintFocusRing();
  // The ring goes over the cabinet, then the owner's hook runs.
  if (onPainted) onPainted();
}

void CabinetView::PaintCabinet(const QRegion& area) {
  QPainter painter(this);
  if (surface_ == nullptr) {
    for (const QRect& rect : area) painter.fillRect(rect, Qt::black);
    return;
  }
  // Black around the cabinet.
  const QRectF cabinet = CabinetRect();
  // The black uses the rounded cabinet rectangle and the picture the outward-aligned one, so a
  // part-covered edge pixel ends up showing the cabinet.
  for (const QRect& rest : area.subtracted(QRegion(cabinet.toRect())))
    painter.fillRect(rest, Qt::black);
  const QRegion covered = area & cabinet.toAlignedRect();
  if (covered.isEmpty()) return;
  const std::vector<PicturePiece> rolling = cabinet_->RollingPieces();
  const qreal ratio = devicePixelRatioF();
  // In whole pixels one for one, the rolling cells are left out of the surface's copy: their
  // strips fill them. Scaled, the surface goes first and the strips over it.
  QRegion fromSurface = covered;
  if (ratio == 1.0) {
    for (const PicturePiece& piece : rolling)
      fromSurface -= QRect(piece.at + DeviceOrigin(), piece.from.size());
  }
  for (const QRect& rect : fromSurface) PaintPicture(painter, *surface_, surface_->rect(), {}, rect);
  for (const QRect& rect : covered) {
    // PaintPicture clips each piece to each rectangle of the region.
    for (const PicturePiece& piece : rolling)
      PaintPicture(painter, *piece.picture, piece.from, piece.at, rect);
  }
}

void CabinetView::PaintPicture(QPainter& painter, const QImage& picture, const QRect& from,
                               QPoint at, const QRect& clip) const {
  const qreal ratio = devicePixelRatioF();
  const QPoint origin = DeviceOrigin();
  if (ratio == 1.0) {
    // Whole pixels one for one: the rows go straight into the backing store.
    const QRect placed(at + origin, from.size());
    const QRect shown = placed & clip;
    if (shown.isEmpty()) return;
    DrawOpaque(painter, shown.topLeft(), picture,
               QRect(from.topLeft() + (shown.topLeft() - placed.topLeft()), shown.size()));
    return;
  }
  // The surface's pixels are the window's device pixels: drawn at the density, nothing stretched.
  const QRectF placed(QPointF(at + origin) / ratio, QSizeF(from.size()) / ratio);
  const QRectF shown = placed & QRectF(clip);
  if (shown.isEmpty()) return;
  // The logical cut is turned back into picture pixels by multiplying by the ratio.
  const QRectF source(QPointF(from.topLeft()) + (shown.topLeft() - placed.topLeft()) * ratio,
                      shown.size() * ratio);
  painter.drawImage(shown, picture, source);
}

void CabinetView::SetFocusRing(const QRectF& ring) {
  // The old area and the new are both repainted, so the ring leaves nothing behind when it moves.
  if (ring == focusRing_) return;
  update(FocusRingArea());
  focusRing_ = ring;
  update(FocusRingArea());
}

QRect CabinetView::FocusRingArea() const {
  if (focusRing_.isEmpty()) return {};
  // Four pixels of margin cover a ring drawn 1.5 outside with a 5-wide pen: 1.5 + 2.5 = 4.
  return focusRing_.toAlignedRect().adjusted(-4, -4, 4, 4);
}

void CabinetView::PaintFocusRing() {
  // Shown only while the view has keyboard focus; focus in and out repaint this area.
  if (focusRing_.isEmpty() || !hasFocus()) return;
  // Yellow on a black edge: it stands out from the lit and the unlit button pictures alike.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const QRectF ring = focusRing_.adjusted(-1.5, -1.5, 1.5, 1.5);
  painter.setPen(QPen(Qt::black, 5));
  painter.drawRoundedRect(ring, 4, 4);
  painter.setPen(QPen(QColor(0xff, 0xd8, 0x00), 3));
  painter.drawRoundedRect(ring, 4, 4);
}

bool CabinetView::focusNextPrevChild(bool next) {
  // A hook that handles Tab keeps focus inside the view.
  if (onTab && onTab(next)) return true;
  return QWidget::focusNextPrevChild(next);
}

void CabinetView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update(FocusRingArea());
}

void CabinetView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update(FocusRingArea());
}

void CabinetView::UpdateCabinetRect(const QRect& rect) {
  // Whatever is drawn may change what the cabinet tells.
  if (accessibility_ != nullptr) accessibility_->RefreshSoon();
  const qreal ratio = devicePixelRatioF();
  // rect is in cabinet device pixels: shifted by the origin, divided by the ratio and rounded
  // outward so a part-covered pixel is repainted too.
  update(QRectF(QPointF(rect.translated(DeviceOrigin()).topLeft()) / ratio,
                QSizeF(rect.size()) / ratio)
             .toAlignedRect());
}

void CabinetView::mousePressEvent(QMouseEvent* event) {
  if (onMousePress) onMousePress(event);
}

void CabinetView::keyPressEvent(QKeyEvent* event) {
  if (onKeyPress) onKeyPress(event);
}

void CabinetView::resizeEvent(QResizeEvent* event) {
  // The base handler runs before the owner's hook reacts to the new size.
  QWidget::resizeEvent(event);
  if (onResized) onResized();
}

}  // namespace zorvani
