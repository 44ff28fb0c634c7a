#pragma once
// The main window's size and place on the desktop: where it opens (inside the screen's available
// area, or as last time), the fitting once the window manager has told the frame's size, full
// screen and back to the same place, and the place remembered for the next run. On Wayland the
// compositor places the window and may set its size (a tile, maximized, full screen): the window
// asks only for a size when it opens, and takes whatever it is given.

#include <QMainWindow>
#include <QObject>
#include <QTimer>

#include "Messages.h"
#include "WindowPlacement.h"

namespace zorvani {

class WindowPlacer : public QObject {
  Q_OBJECT

 public:
  // A window.ini that cannot be written is told through `messages`, once.
  WindowPlacer(QMainWindow& window, Messages& messages);

  // Works out where the window opens, from what was remembered and the screen; returns the width
  // in device pixels of the cabinet it opens with.
  int Plan();
  // Puts the window where it was planned, full screen or maximized if it was so last time.
  void PlaceWindow();
  // The window showed (not spontaneously): checks its frame until the window manager has told it.
  void NoteShown();
  // The window's state changed, perhaps by the window manager.
  void NoteStateChanged();
  // Keeps the window's size, place and state for the next run.
  void Remember();

 public slots:
  // Full screen (F11, Options > Full Screen) or back (F11, Esc): no menu bar then, the cabinet
  // as large as the screen allows.
  void SetFullScreen(bool on);

 signals:
  void fullScreenChanged(bool on);

 private:
  void PlaceAt(const Placement& placement);
  Placement CurrentPlacement() const { return {window_.pos(), window_.size()}; }
  void CheckFrameFits();
  void RestoreAfterFullScreen();

  QMainWindow& window_;
  Messages& messages_;
  const bool wayland_;
  Placement planned_;  // where the window opens
  // Where it goes back to from full screen, as the client's own rectangle: a frame position is
  // read wrongly while the frame is away, and a window put at it moves by the title bar's height.
  QRect beforeFullScreen_;
  QPoint beforeFullScreenFrame_;  // and its frame's corner then, to be remembered
  bool startFullScreen_ = false, startMaximized_ = false, rememberedPlace_ = false;
  bool placeFrameWhenKnown_ = false;  // back from opening full screen, the frame not yet known
  bool toldUnwritable_ = false;
  QTimer frameCheckTimer_;  // until the window manager has told the frame's size
  int frameChecksLeft_ = 0;
};

}  // namespace zorvani
