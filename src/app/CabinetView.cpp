#include "CabinetView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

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

QPoint CabinetView::CabinetOrigin() const {
  if (surface_ == nullptr) return {};
  return {std::max(0, (width() - surface_->width()) / 2), 0};
}

void CabinetView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  if (surface_ == nullptr) {
    painter.fillRect(area, Qt::black);
    return;
  }
  const QPoint origin = CabinetOrigin();
  const QRect cabinet = QRect(origin, surface_->size()) & area;
  // Black around the cabinet, the cabinet itself copied straight from the surface.
  for (const QRect& rest : QRegion(area).subtracted(QRegion(cabinet))) {
    painter.fillRect(rest, Qt::black);
  }
  if (!cabinet.isEmpty())
    DrawOpaque(painter, cabinet.topLeft(), *surface_, cabinet.translated(-origin));
}

void CabinetView::UpdateCabinetRect(const QRect& rect) {
  update(rect.translated(CabinetOrigin()));
}

void CabinetView::mousePressEvent(QMouseEvent* event) {
  if (onMousePress) onMousePress(event);
}

void CabinetView::keyPressEvent(QKeyEvent* event) {
  if (onKeyPress) onKeyPress(event);
}

}  // namespace zorvani
