#include "WindowPlacer.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "CabinetView.h"

namespace zorvani {
namespace {

// A window manager's frame is known only once the window shows; until then a title bar and thin
// borders are assumed, and the window is fitted again if the real frame does not fit.
QMargins GuessedFrame() {
  return QGuiApplication::platformName() == QLatin1String("xcb") ? QMargins(4, 32, 4, 8)
                                                                 : QMargins();
}

QMargins FrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

constexpr int kFrameChecks = 100, kUnframedAfterChecks = 20;

}  // namespace

WindowPlacer::WindowPlacer(QMainWindow& window) : QObject(&window), window_(window) {
  frameCheckTimer_.setInterval(100);
  connect(&frameCheckTimer_, &QTimer::timeout, this, &WindowPlacer::CheckFrameFits);
}

int WindowPlacer::Plan() {
  const WindowMemory memory = RecallWindow();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect remembered(memory.normal.framePosition, memory.normal.clientSize);
  if (memory.known) {
    if (QScreen* onIt = QGuiApplication::screenAt(remembered.center())) screen = onIt;
  }
  const QRect available = screen->availableGeometry();
  const int menuBarHeight = window_.menuBar()->sizeHint().height();
  // A remembered place is taken while it still lies on the screen (which may have changed).
  rememberedPlace_ = memory.known && available.contains(remembered);
  if (rememberedPlace_) {
    planned_ = memory.normal;
  } else {
    const QMargins frame = GuessedFrame();
    const QRect client = OpeningGeometry(available, frame, menuBarHeight);
    planned_ = {client.topLeft() - QPoint(frame.left(), frame.top()), client.size()};
  }
  beforeFullScreen_ = planned_;
  startFullScreen_ = memory.fullScreen;
  startMaximized_ = memory.maximized && !memory.fullScreen;
  QSize view = planned_.clientSize - QSize(0, menuBarHeight);
  if (startFullScreen_) view = screen->geometry().size();
  if (startMaximized_) view = available.size() - QSize(0, menuBarHeight);
  return CabinetView::FittingCabinetWidth((QSizeF(view) * screen->devicePixelRatio()).toSize());
}

void WindowPlacer::PlaceAt(const Placement& placement) {
  window_.resize(placement.clientSize);
  window_.move(placement.framePosition);
}

void WindowPlacer::PlaceWindow() {
  PlaceAt(planned_);
  if (startFullScreen_) {
    SetFullScreen(true);
  } else if (startMaximized_) {
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
  }
}

void WindowPlacer::NoteShown() {
  frameChecksLeft_ = kFrameChecks;
  frameCheckTimer_.start();
}

void WindowPlacer::CheckFrameFits() {
  // Checked every 100 ms for ten seconds, or until the window manager has framed the window.
  // Still unframed after two seconds: most likely there is no window manager, and the window is
  // fitted without a frame meanwhile; a frame that comes later is still counted.
  const int check = kFrameChecks - --frameChecksLeft_;
  if (frameChecksLeft_ <= 0) frameCheckTimer_.stop();
  if (window_.isFullScreen() || window_.isMaximized()) return;
  const QMargins frame = FrameOf(window_);
  if (frame.isNull() && check != kUnframedAfterChecks) return;
  if (!frame.isNull()) frameCheckTimer_.stop();
  const QRect available = window_.screen()->availableGeometry();
  // A window placed on a guess of the frame takes its best size and centre once the real frame
  // is known; a remembered place stays unless it does not fit.
  const QRect client = OpeningGeometry(available, frame, window_.menuBar()->height());
  if (FrameFits(window_.geometry(), frame, available) &&
      (rememberedPlace_ || client == window_.geometry()))
    return;
  PlaceAt({client.topLeft() - QPoint(frame.left(), frame.top()), client.size()});
}

void WindowPlacer::SetFullScreen(bool on) {
  const bool wasFullScreen = window_.windowState().testFlag(Qt::WindowFullScreen);
  if (on && !wasFullScreen && window_.isVisible() && !window_.isMaximized())
    beforeFullScreen_ = CurrentPlacement();
  // The menu bar would take the cabinet's room; F11 and Esc lead back.
  window_.menuBar()->setVisible(!on);
  window_.setWindowState(on ? window_.windowState() | Qt::WindowFullScreen
                            : window_.windowState() & ~Qt::WindowFullScreen);
  // Back in the place it had: not every platform restores it (a window that opened full screen
  // has only its remembered place). Once the state has changed, so that the frame is counted.
  if (!on && wasFullScreen) {
    QTimer::singleShot(0, this, [this] {
      if (window_.isFullScreen() || window_.isMaximized()) return;
      if (window_.size() != beforeFullScreen_.clientSize ||
          window_.pos() != beforeFullScreen_.framePosition)
        PlaceAt(beforeFullScreen_);
    });
  }
  emit fullScreenChanged(on);
}

void WindowPlacer::NoteStateChanged() {
  const bool on = window_.isFullScreen();
  window_.menuBar()->setVisible(!on);
  emit fullScreenChanged(on);
}

void WindowPlacer::Remember() const {
  WindowMemory memory;
  memory.known = true;
  memory.fullScreen = window_.isFullScreen();
  memory.maximized = window_.isMaximized();
  if (memory.fullScreen) {
    memory.normal = beforeFullScreen_;
  } else if (memory.maximized) {
    const QRect normal = window_.normalGeometry();
    memory.normal =
        normal.isValid()
            ? Placement{normal.topLeft() - (window_.geometry().topLeft() - window_.pos()),
                        normal.size()}
            : planned_;
  } else {
    memory.normal = CurrentPlacement();
  }
  RememberWindow(memory);
}

}  // namespace zorvani
