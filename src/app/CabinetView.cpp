#include "CabinetView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "PixelCopy.h"

namespace zorvani {

CabinetView::CabinetView(QWidget* parent) : QWidget(parent) {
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
  return std::max(1, std::min(devicePixels.width(), byHeight));
}

QSize CabinetView::DeviceSize() const {
  const qreal ratio = devicePixelRatioF();
  return {static_cast<int>(std::floor(width() * ratio + 0.01)),
          static_cast<int>(std::floor(height() * ratio + 0.01))};
}

void CabinetView::SetSurface(const QImage* surface) {
  surface_ = surface;
  update();
}

QPoint CabinetView::DeviceOrigin() const {
  if (surface_ == nullptr) return {};
  const QSize area = DeviceSize();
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
  return {static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y()))};
}

void CabinetView::paintEvent(QPaintEvent* event) {
  PaintCabinet(event->rect());
  if (onPainted) onPainted();
}

void CabinetView::PaintCabinet(const QRect& area) {
  QPainter painter(this);
  if (surface_ == nullptr) {
    painter.fillRect(area, Qt::black);
    return;
  }
  // Black around the cabinet; the cabinet copied pixel for pixel from the surface, whose pixels
  // are the window's device pixels, so nothing is stretched here.
  const QRectF cabinet = CabinetRect();
  const QRect covered = cabinet.toAlignedRect() & area;
  for (const QRect& rest : QRegion(area).subtracted(QRegion(cabinet.toRect()))) {
    painter.fillRect(rest, Qt::black);
  }
  if (covered.isEmpty()) return;
  const qreal ratio = devicePixelRatioF();
  const QRectF target = QRectF(covered) & cabinet;
  const QRectF source((target.topLeft() - cabinet.topLeft()) * ratio, target.size() * ratio);
  if (ratio == 1.0 && QRectF(source.toRect()) == source && QRectF(target.toRect()) == target) {
    // Whole pixels one for one: the rows go straight into the backing store.
    DrawOpaque(painter, target.topLeft().toPoint(), *surface_, source.toRect());
  } else {
    painter.drawImage(target, *surface_, source);
  }
}

void CabinetView::UpdateCabinetRect(const QRect& rect) {
  const qreal ratio = devicePixelRatioF();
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
  QWidget::resizeEvent(event);
  if (onResized) onResized();
}

}  // namespace zorvani
