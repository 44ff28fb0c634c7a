#pragma once
// The client area of the main window: shows the cabinet's back buffer and hands raw mouse and key
// presses to the window. It has no widgets of its own.

#include <QImage>
#include <QWidget>
#include <functional>

namespace zorvani {

class CabinetView : public QWidget {
 public:
  explicit CabinetView(QWidget* parent = nullptr);

  void SetSurface(const QImage* surface) { surface_ = surface; }
  // Where the cabinet's top-left corner sits: centred across a view wider than the cabinet.
  QPoint CabinetOrigin() const;
  // Repaints a rectangle given in cabinet coordinates.
  void UpdateCabinetRect(const QRect& rect);
  std::function<void(QMouseEvent*)> onMousePress;
  std::function<void(QKeyEvent*)> onKeyPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const QImage* surface_ = nullptr;
};

}  // namespace zorvani
