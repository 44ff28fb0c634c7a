/*
 * Builds an INI-format QSettings at the writable generic config location under zorvani/.
 */
#include "ConfigFile.h"

#include <QStandardPaths>

namespace zorvani {

QSettings ConfigFile(const QString& fileName) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QSettings(config + QStringLiteral("/zorvani/") + fileName, QSettings::IniFormat);
}

}  // namespace zorvani
