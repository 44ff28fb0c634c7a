#pragma once
// A session that ends with SIGTERM, SIGINT or SIGHUP closes the main window the ordinary way, so
// the game in progress is saved, instead of the process dying with it.

#include <QWidget>

namespace zorvani {

// Installs the handlers; the window is closed on the window thread when a signal arrives.
void CloseWindowOnQuitSignals(QWidget& window);

}  // namespace zorvani
