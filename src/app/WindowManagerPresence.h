#pragma once
// Whether a window manager looks after the game's windows. On a bare X server nothing frames or
// places a window: the window opens at its final size at once instead of waiting for a frame that
// never comes and being refitted (and its pictures made again) seconds later.

namespace zorvani {

// True on X when a window manager owns the screen (an EWMH manager's check window, or the ICCCM
// manager selection); true wherever it cannot be told, so that a frame is then expected.
bool WindowManagerPresent();

}  // namespace zorvani
