#pragma once
// The client area of the main window below the menu bar: shows the cabinet's back buffer, which
// has the window's device pixels, centred with black around it, with the rolling reels' blur drawn
// straight from their strips, and hands raw mouse and key presses to the window. It has no
// widgets of its own.

#include <QImage>
#include <QWidget>
#include <functional>

namespace zorvani {

class CabinetAccessibility;
class CabinetPainter;

class CabinetView : public QWidget {
 public:
  explicit CabinetView(QWidget* parent = nullptr);

  // The width, in device pixels, of the largest 4:3 cabinet that fits an area of `devicePixels`.
  static int FittingCabinetWidth(QSize devicePixels);
  // The area of this view in device pixels, and the cabinet width that fits it.
  QSize DeviceSize() const;
  int FittingCabinetWidth() const { return FittingCabinetWidth(DeviceSize()); }

  void SetCabinet(const CabinetPainter* cabinet);
  // Where the cabinet is shown, in the view's (logical) coordinates.
  QRectF CabinetRect() const;
  // A point of the view as a pixel of the cabinet's surface.
  QPoint ToCabinet(QPointF point) const;
  // Repaints a rectangle given in the surface's pixels.
  void UpdateCabinetRect(const QRect& rect);

  // What the cabinet tells assistive clients; its accessible objects read it from here.
  void SetAccessibility(CabinetAccessibility* accessibility) { accessibility_ = accessibility; }
  CabinetAccessibility* Accessibility() const { return accessibility_; }
  // The frame of the button the keyboard is on, in the view's coordinates, drawn over the
  // cabinet while the view has the focus (empty: none).
  void SetFocusRing(const QRectF& ring);

  std::function<void(QMouseEvent*)> onMousePress;
  std::function<void(QKeyEvent*)> onKeyPress;
  std::function<void()> onResized;  // the view's size or pixel density changed
  std::function<void()> onPainted;  // after each paint
  // Tab (true) or Shift+Tab: returns false to let the focus leave the view.
  std::function<bool(bool next)> onTab;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QPoint DeviceOrigin() const;
  void PaintCabinet(const QRegion& area);
  // Draws the part `from` of `picture`, placed at `at` on the surface, where it shows inside
  // `clip` (in the view's coordinates).
  void PaintPicture(QPainter& painter, const QImage& picture, const QRect& from, QPoint at,
                    const QRect& clip) const;
  void PaintFocusRing();
  QRect FocusRingArea() const;

  const CabinetPainter* cabinet_ = nullptr;
  const QImage* surface_ = nullptr;  // the cabinet's
  CabinetAccessibility* accessibility_ = nullptr;
  QRectF focusRing_;
};

}  // namespace zorvani
