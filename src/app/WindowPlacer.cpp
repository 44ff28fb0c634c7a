#include "WindowPlacer.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "CabinetView.h"
#include "WindowManagerPresence.h"

namespace zorvani {
namespace {

// A window manager's frame is known only once the window shows; until then a title bar and thin
// borders are assumed, and the window is fitted again if the real frame does not fit. A bare X
// server frames nothing.
QMargins GuessedFrame() {
  const bool framed =
      QGuiApplication::platformName() == QLatin1String("xcb") && WindowManagerPresent();
  return framed ? QMargins(4, 32, 4, 8) : QMargins();
}

QMargins FrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

QList<QRect> AvailableAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.append(screen->availableGeometry());
  return areas;
}

constexpr int kFrameChecks = 100, kUnframedAfterChecks = 20;

}  // namespace

WindowPlacer::WindowPlacer(QMainWindow& window, Messages& messages)
    : QObject(&window),
      window_(window),
      messages_(messages),
      wayland_(QGuiApplication::platformName() == QLatin1String("wayland")) {
  frameCheckTimer_.setInterval(100);
  connect(&frameCheckTimer_, &QTimer::timeout, this, &WindowPlacer::CheckFrameFits);
}

int WindowPlacer::Plan() {
  const WindowMemory memory = RecallWindow();
  const QList<QRect> areas = AvailableAreas();
  QScreen* screen = QGuiApplication::primaryScreen();
  const int menuBarHeight = window_.menuBar()->sizeHint().height();
  // Never smaller than the smallest cabinet, unless the screen itself is.
  const QSize minimum =
      MinimumClientSize(menuBarHeight).boundedTo(screen->availableGeometry().size());
  window_.setMinimumSize(minimum);
  rememberedPlace_ = false;
  if (wayland_) {
    // The compositor places the window: only a size is asked for, the remembered one if any.
    const bool usable = memory.clientSize && UsableSize(*memory.clientSize, minimum, areas);
    planned_ = {QPoint(), usable ? *memory.clientSize
                                 : WaylandOpeningSize(screen->availableGeometry(), menuBarHeight)};
  } else {
    // A remembered place is taken while it lies on a screen (which may have changed) and is a
    // size a window can have; anything else in the file is replaced by the opening place.
    if (memory.framePosition && memory.clientSize) {
      const Placement remembered{*memory.framePosition, *memory.clientSize};
      rememberedPlace_ = UsablePlacement(remembered, minimum, areas);
      if (rememberedPlace_) {
        planned_ = remembered;
        const QRect place(remembered.framePosition, remembered.clientSize);
        if (QScreen* onIt = QGuiApplication::screenAt(place.center())) screen = onIt;
      }
    }
    if (!rememberedPlace_) {
      const QMargins frame = GuessedFrame();
      const QRect client = OpeningGeometry(screen->availableGeometry(), frame, menuBarHeight);
      planned_ = {client.topLeft() - QPoint(frame.left(), frame.top()), client.size()};
    }
  }
  beforeFullScreen_ = QRect();
  startFullScreen_ = memory.fullScreen;
  startMaximized_ = memory.maximized && !memory.fullScreen;
  const QRect available = screen->availableGeometry();
  QSize view = planned_.clientSize - QSize(0, menuBarHeight);
  if (startFullScreen_) view = screen->geometry().size();
  if (startMaximized_) view = available.size() - QSize(0, menuBarHeight);
  return CabinetView::FittingCabinetWidth((QSizeF(view) * screen->devicePixelRatio()).toSize());
}

void WindowPlacer::PlaceAt(const Placement& placement) {
  window_.resize(placement.clientSize);
  if (!wayland_) window_.move(placement.framePosition);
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
  // A Wayland compositor tells the window its size; its frame and place are its own business.
  if (wayland_) return;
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
  if (placeFrameWhenKnown_) {
    // Back from the full screen it opened in: the remembered frame corner, now that the frame's
    // margins are known again.
    placeFrameWhenKnown_ = false;
    const QRect client(planned_.framePosition + QPoint(frame.left(), frame.top()),
                       planned_.clientSize);
    if (window_.geometry() != client) window_.setGeometry(client);
    return;
  }
  const QRect available = window_.screen()->availableGeometry();
  // A window placed on a guess of the frame takes its best size and centre once the real frame
  // is known; a remembered place stays unless it does not fit.
  const QRect client = OpeningGeometry(available, frame, window_.menuBar()->height());
  if (FrameFits(window_.geometry(), frame, available) &&
      (rememberedPlace_ || client == window_.geometry()))
    return;
  window_.setGeometry(client);
}

void WindowPlacer::SetFullScreen(bool on) {
  const bool wasFullScreen = window_.windowState().testFlag(Qt::WindowFullScreen);
  if (on && !wasFullScreen && window_.isVisible() && !window_.isMaximized()) {
    beforeFullScreen_ = window_.geometry();
    beforeFullScreenFrame_ = window_.pos();
  }
  // The menu bar would take the cabinet's room; F11 and Esc lead back.
  window_.menuBar()->setVisible(!on);
  window_.setWindowState(on ? window_.windowState() | Qt::WindowFullScreen
                            : window_.windowState() & ~Qt::WindowFullScreen);
  // Back in the place it had: not every window manager restores it (a window that opened full
  // screen has only its remembered place). A Wayland compositor does, and is not to be fought.
  if (!on && wasFullScreen && !wayland_)
    QTimer::singleShot(0, this, &WindowPlacer::RestoreAfterFullScreen);
  emit fullScreenChanged(on);
}

void WindowPlacer::RestoreAfterFullScreen() {
  if (window_.isFullScreen() || window_.isMaximized()) return;
  if (beforeFullScreen_.isValid()) {
    // The client's own rectangle: the frame is not counted yet (its margins still read as they
    // were in full screen), and a frame position would put the client where the frame was.
    if (window_.geometry() != beforeFullScreen_) window_.setGeometry(beforeFullScreen_);
    return;
  }
  // Opened full screen: only the remembered frame corner is known, placed once the frame is.
  window_.resize(planned_.clientSize);
  placeFrameWhenKnown_ = true;
  NoteShown();
}

void WindowPlacer::NoteStateChanged() {
  const bool on = window_.isFullScreen();
  window_.menuBar()->setVisible(!on);
  emit fullScreenChanged(on);
}

void WindowPlacer::Remember() {
  WindowMemory memory;
  memory.fullScreen = window_.isFullScreen();
  memory.maximized = window_.isMaximized();
  Placement normal = CurrentPlacement();
  if (memory.fullScreen) {
    normal = beforeFullScreen_.isValid()
                 ? Placement{beforeFullScreenFrame_, beforeFullScreen_.size()}
                 : planned_;
  } else if (memory.maximized) {
    const QRect restored = window_.normalGeometry();
    const QPoint frameOffset = window_.geometry().topLeft() - window_.pos();
    normal = restored.isValid() ? Placement{restored.topLeft() - frameOffset, restored.size()}
                                : planned_;
  }
  // A window squeezed by its surroundings opens at a size it can be played at next time.
  memory.clientSize = normal.clientSize.expandedTo(window_.minimumSize());
  if (!wayland_) memory.framePosition = normal.framePosition;
  const std::optional<std::string> failure = RememberWindow(memory);
  if (failure && !toldUnwritable_) {
    toldUnwritable_ = true;
    messages_.ShowInformation(*failure);
  }
}

}  // namespace zorvani
