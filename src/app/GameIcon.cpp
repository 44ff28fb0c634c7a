#include "GameIcon.h"

#include <QDir>
#include <QFileInfo>

namespace zorvani {

QIcon GameIcon(const QString& programDir, const QString& appId) {
  const QDir hicolor(programDir + QStringLiteral("../share/icons/hicolor"));
  QIcon icon;
  // Every size the install has: each window system picks the one it shows.
  for (const QString& size : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString png =
        hicolor.filePath(size + QStringLiteral("/apps/") + appId + QStringLiteral(".png"));
    if (QFileInfo(png).isFile()) icon.addFile(png);
  }
  if (!icon.isNull()) return icon;
  return QIcon::fromTheme(appId);
}

}  // namespace zorvani
