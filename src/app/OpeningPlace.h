#pragma once
// Where a resizable top-level window of the game (statistics, manual) opens: at the size it
// wants, or smaller where the screen's available area leaves less room, centred over the main
// window and wholly inside that area.

#include <QSize>
#include <QWidget>

namespace zorvani {

void OpenWithinScreen(QWidget& window, QSize wanted, const QWidget& over);

}  // namespace zorvani
