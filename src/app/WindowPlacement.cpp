#include "WindowPlacement.h"

#include <QSettings>
#include <algorithm>

#include "ConfigFile.h"

namespace zorvani {
namespace {

QSettings WindowSettings() {
  return ConfigFile(QStringLiteral("window.ini"));
}

const QString kPositionKey = QStringLiteral("Window/Position");
const QString kSizeKey = QStringLiteral("Window/Size");
const QString kMaximizedKey = QStringLiteral("Window/Maximized");
const QString kFullScreenKey = QStringLiteral("Window/FullScreen");

}  // namespace

QRect OpeningGeometry(const QRect& available, const QMargins& frame, int menuBarHeight) {
  const QRect inside = available.marginsRemoved(frame);
  // The largest 4:3 cabinet below the menu bar, and a window no wider than it.
  const int viewHeight = std::max(inside.height() - menuBarHeight, 3);
  const int cabinetWidth = std::min(inside.width(), viewHeight * 4 / 3);
  const QSize size(std::max(cabinetWidth, 1), menuBarHeight + cabinetWidth * 3 / 4);
  QRect client(QPoint(), size.boundedTo(inside.size()));
  client.moveCenter(inside.center());
  return client;
}

bool FrameFits(const QRect& client, const QMargins& frame, const QRect& available) {
  return available.contains(client.marginsAdded(frame));
}

WindowMemory RecallWindow() {
  QSettings settings = WindowSettings();
  WindowMemory memory;
  const QSize size = settings.value(kSizeKey).toSize();
  const QVariant position = settings.value(kPositionKey);
  if (!size.isValid() || size.isEmpty() || !position.canConvert<QPoint>()) return memory;
  memory.known = true;
  memory.normal = {position.toPoint(), size};
  memory.maximized = settings.value(kMaximizedKey, false).toBool();
  memory.fullScreen = settings.value(kFullScreenKey, false).toBool();
  return memory;
}

void RememberWindow(const WindowMemory& memory) {
  QSettings settings = WindowSettings();
  settings.setValue(kPositionKey, memory.normal.framePosition);
  settings.setValue(kSizeKey, memory.normal.clientSize);
  settings.setValue(kMaximizedKey, memory.maximized);
  settings.setValue(kFullScreenKey, memory.fullScreen);
}

}  // namespace zorvani
