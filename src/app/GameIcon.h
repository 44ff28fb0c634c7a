#pragma once
// The game's icon on its windows (the title bar, the task bar, Alt+Tab): the icon files the game
// installs for its menu entry, found as ../share/icons/hicolor/ from the program's folder (the
// build folder has the same tree), else in the desktop's icon theme under the application id.

#include <QIcon>
#include <QString>

namespace zorvani {

// The icon of `appId` from the hicolor tree beside `programDir` (which ends in '/'), every size
// there is; from the icon theme when that tree has none; null when neither has it.
QIcon GameIcon(const QString& programDir, const QString& appId);

}  // namespace zorvani
