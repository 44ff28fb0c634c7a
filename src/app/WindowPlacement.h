#pragma once
// Where the main window opens and how it is remembered: its frame inside the screen's available
// area (panels and docks left out), centred there, just wide enough for the largest cabinet that
// fits below the menu bar; and its size, place and full-screen state kept across runs in
// $XDG_CONFIG_HOME/zorvani/window.ini (SettingsFile), apart from the saved games. What the file
// holds is only taken once it is known to be a place and size a window can have.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

namespace zorvani {

// The client geometry (the window without its frame, menu bar included) of a window that opens
// in `available` with a frame of `frame` and a menu bar `menuBarHeight` high.
QRect OpeningGeometry(const QRect& available, const QMargins& frame, int menuBarHeight);

// The client size a window opens at on Wayland, where the available area is the whole output:
// panels and the window's own title bar are not counted in it, so room is left for them.
QSize WaylandOpeningSize(const QRect& available, int menuBarHeight);

// The smallest client area the window may have: the smallest cabinet drawn (400 x 300) below
// the menu bar.
QSize MinimumClientSize(int menuBarHeight);

// Whether a window of client geometry `client` with a frame of `frame` lies wholly in `available`.
bool FrameFits(const QRect& client, const QMargins& frame, const QRect& available);

// A window's place as window managers keep it: the top-left corner of its frame (a client
// position would be shifted by the frame on every run) and the size of its client area.
struct Placement {
  QPoint framePosition;
  QSize clientSize;
};

// What window.ini held, as read: numbers that may be anything a file can hold.
struct WindowMemory {
  std::optional<QPoint> framePosition;  // not kept on Wayland, where a window has no place
  std::optional<QSize> clientSize;      // when neither maximized nor full screen
  bool maximized = false;
  bool fullScreen = false;
};

// Whether a remembered client size can be used: no smaller than `minimum` and within the
// largest of the screens' `availableAreas`.
bool UsableSize(QSize size, QSize minimum, const QList<QRect>& availableAreas);
// Whether a remembered place can be used: its size usable, and its frame's corner with that
// size wholly inside one of the screens' `availableAreas` (worked out without overflow, whatever
// the numbers).
bool UsablePlacement(const Placement& placement, QSize minimum, const QList<QRect>& availableAreas);

WindowMemory RecallWindow();
// Keeps `memory` in window.ini (a place left out stays as it was); when the file cannot be
// written, returns what to tell the player: the file and the reason.
std::optional<std::string> RememberWindow(const WindowMemory& memory);

}  // namespace zorvani
