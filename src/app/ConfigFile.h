#pragma once
// The game's own settings files beside the player's other settings, in $XDG_CONFIG_HOME/zorvani/
// (window.ini, skin.ini), never in the saved games.

#include <QSettings>
#include <QString>

namespace zorvani {

// The settings file `fileName` there. The path is worked out afresh on each call: QSettings' own
// user scope fixes it once per process, and tests point XDG_CONFIG_HOME elsewhere between windows.
QSettings ConfigFile(const QString& fileName);

}  // namespace zorvani
