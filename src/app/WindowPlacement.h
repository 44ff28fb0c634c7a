#pragma once
// Where the main window opens and how it is remembered: its frame inside the screen's available
// area (panels and docks left out), centred there, just wide enough for the largest cabinet that
// fits below the menu bar; and its size, place and full-screen state kept across runs in
// $XDG_CONFIG_HOME/zorvani/window.ini (SettingsFile), apart from the saved games.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zorvani {

// The client geometry (the window without its frame, menu bar included) of a window that opens
// in `available` with a frame of `frame` and a menu bar `menuBarHeight` high.
QRect OpeningGeometry(const QRect& available, const QMargins& frame, int menuBarHeight);

// Whether a window of client geometry `client` with a frame of `frame` lies wholly in `available`.
bool FrameFits(const QRect& client, const QMargins& frame, const QRect& available);

// A window's place as window managers keep it: the top-left corner of its frame (a client
// position would be shifted by the frame on every run) and the size of its client area.
struct Placement {
  QPoint framePosition;
  QSize clientSize;
};

struct WindowMemory {
  bool known = false;  // nothing remembered yet
  Placement normal;    // when neither maximized nor full screen
  bool maximized = false;
  bool fullScreen = false;
};

WindowMemory RecallWindow();
void RememberWindow(const WindowMemory& memory);

}  // namespace zorvani
