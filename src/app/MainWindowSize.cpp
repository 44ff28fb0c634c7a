// The main window's size and place: where it opens, the cabinet drawn again at every change of
// size or pixel density (idle or mid-spin), full screen, and the place remembered for the next run.

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "BuiltInArtSpec.h"
#include "DialogZoom.h"
#include "MainWindow.h"
#include "SkinArtwork.h"
#include "WindowPlacement.h"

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

void MainWindow::PlanWindow() {
  const WindowMemory memory = RecallWindow();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect remembered(memory.normal.framePosition, memory.normal.clientSize);
  if (memory.known) {
    if (QScreen* onIt = QGuiApplication::screenAt(remembered.center())) screen = onIt;
  }
  const QRect available = screen->availableGeometry();
  const int menuBarHeight = menuBar()->sizeHint().height();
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
  identity_.CabinetWidth =
      CabinetView::FittingCabinetWidth((QSizeF(view) * screen->devicePixelRatio()).toSize());
}

void MainWindow::PlaceAt(const Placement& placement) {
  resize(placement.clientSize);
  move(placement.framePosition);
}

void MainWindow::PlaceWindow() {
  PlaceAt(planned_);
  if (startFullScreen_) {
    SetFullScreen(true);
  } else if (startMaximized_) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  // The density follows the screen the window is on.
  if (QWindow* handle = windowHandle(); handle != nullptr && !watchingScreen_) {
    watchingScreen_ = true;
    connect(handle, &QWindow::screenChanged, this, [this] { FitCabinetToView(); });
  }
  frameChecksLeft_ = kFrameChecks;
  frameCheckTimer_.start();
  FitCabinetToView();
}

void MainWindow::CheckFrameFits() {
  // Checked every 100 ms for ten seconds, or until the window manager has framed the window.
  // Still unframed after two seconds: most likely there is no window manager, and the window is
  // fitted without a frame meanwhile; a frame that comes later is still counted.
  const int check = kFrameChecks - --frameChecksLeft_;
  if (frameChecksLeft_ <= 0) frameCheckTimer_.stop();
  if (isFullScreen() || isMaximized()) return;
  const QMargins frame = FrameOf(*this);
  if (frame.isNull() && check != kUnframedAfterChecks) return;
  if (!frame.isNull()) frameCheckTimer_.stop();
  const QRect available = screen()->availableGeometry();
  // A window placed on a guess of the frame takes its best size and centre once the real frame
  // is known; a remembered place stays unless it does not fit.
  const QRect client = OpeningGeometry(available, frame, menuBar()->height());
  if (FrameFits(geometry(), frame, available) && (rememberedPlace_ || client == geometry())) return;
  PlaceAt({client.topLeft() - QPoint(frame.left(), frame.top()), client.size()});
}

void MainWindow::PrepareCabinet(int cabinetWidth, qreal density) {
  identity_.CabinetWidth = cabinetWidth;
  // Pictures rendered for another size are not used at this one; their memory is wanted now.
  if (const auto& rendered = assets_->RenderedArtwork();
      rendered && rendered->spec != BuiltInArtSpec(ScreenScale(cabinetWidth), density)) {
    assets_->SetRenderedArt(nullptr);
  }
  assets_->PrepareReelArtwork(cabinetWidth,
                              SkinFolders(identity_.ProgramDir, QString::fromStdString(skin_.Dir)),
                              identity_.SkinPrefix, messages_);
  // The reels' roll and the click areas follow at once; the outcome of a running spin was drawn
  // before its reels started and does not depend on the size.
  if (machine_) machine_->SetReelGeometry(assets_->Scale, assets_->Geometry.BlurStripHeight);
  if (painter_) {
    painter_->SetDensity(density);
    painter_->PreparePictures();
  }
  RequestSharpArt();
}

void MainWindow::FitCabinetToView() {
  if (!painter_ || !isVisible()) return;
  const int width = view_->FittingCabinetWidth();
  const qreal density = view_->devicePixelRatioF();
  if (width != identity_.CabinetWidth || density != painter_->Density()) {
    PrepareCabinet(width, density);
    painter_->Redraw();
    view_->SetSurface(&painter_->Surface());
  }
  view_->update();
}

void MainWindow::SetFullScreen(bool on) {
  const bool wasFullScreen = windowState().testFlag(Qt::WindowFullScreen);
  if (on && !wasFullScreen && isVisible() && !isMaximized()) beforeFullScreen_ = CurrentPlacement();
  // The menu bar would take the cabinet's room; F11 and Esc lead back.
  menuBar()->setVisible(!on);
  setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
  // Back in the place it had: not every platform restores it (a window that opened full screen
  // has only its remembered place). Once the state has changed, so that the frame is counted.
  if (!on && wasFullScreen) {
    QTimer::singleShot(0, this, [this] {
      if (isFullScreen() || isMaximized()) return;
      if (size() != beforeFullScreen_.clientSize || pos() != beforeFullScreen_.framePosition)
        PlaceAt(beforeFullScreen_);
    });
  }
  fullScreenAction_->setChecked(on);
  leaveFullScreenAction_->setEnabled(on);
  fullScreenMenuAction_->setEnabled(on);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The window manager may change the state too.
  if (event->type() == QEvent::WindowStateChange && fullScreenAction_ != nullptr) {
    const bool on = isFullScreen();
    menuBar()->setVisible(!on);
    fullScreenAction_->setChecked(on);
    leaveFullScreenAction_->setEnabled(on);
  fullScreenMenuAction_->setEnabled(on);
  }
}

double MainWindow::DialogZoom(QSize designSize) const {
  const qreal density = view_ != nullptr ? view_->devicePixelRatioF() : devicePixelRatioF();
  const QScreen* on = screen();
  const QSize available = on != nullptr ? on->availableGeometry().size() : QSize();
  return DialogZoomFor(identity_.CabinetWidth / density, designSize, available);
}

void MainWindow::RememberPlacement() {
  WindowMemory memory;
  memory.known = true;
  memory.fullScreen = isFullScreen();
  memory.maximized = isMaximized();
  if (memory.fullScreen) {
    memory.normal = beforeFullScreen_;
  } else if (memory.maximized) {
    const QRect normal = normalGeometry();
    memory.normal = normal.isValid() ? Placement{normal.topLeft() - (geometry().topLeft() - pos()),
                                                 normal.size()}
                                     : planned_;
  } else {
    memory.normal = CurrentPlacement();
  }
  RememberWindow(memory);
}

}  // namespace zorvani
