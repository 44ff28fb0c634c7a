#include "OpeningPlace.h"

#include <QScreen>
#include <algorithm>

#include "DialogZoom.h"

namespace zorvani {

void OpenWithinScreen(QWidget& window, QSize wanted, const QWidget& over) {
  const QScreen* screen = over.screen();
  if (screen == nullptr) {
    window.resize(wanted);
    return;
  }
  const QRect available = screen->availableGeometry();
  const QSize size = OpeningSizeWithin(wanted, available.size());
  window.resize(size);
  // The frame is not known before the window manager has drawn it: the size left for it above
  // keeps the frame inside too.
  QRect place(QPoint(), size);
  place.moveCenter(over.frameGeometry().center());
  const int left = std::clamp(place.left(), available.left(),
                              std::max(available.left(), available.right() + 1 - size.width()));
  const int top = std::clamp(place.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
  window.move(left, top);
}

}  // namespace zorvani
