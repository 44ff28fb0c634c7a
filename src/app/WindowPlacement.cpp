#include "WindowPlacement.h"

#include <algorithm>

#include "SettingsFile.h"

namespace zorvani {
namespace {

SettingsFile WindowSettings() {
  return SettingsFile("window.ini");
}

constexpr std::string_view kSection = "Window";
constexpr std::string_view kPositionKey = "Position";
constexpr std::string_view kSizeKey = "Size";
constexpr std::string_view kMaximizedKey = "Maximized";
constexpr std::string_view kFullScreenKey = "FullScreen";

bool Truth(const SettingsSection& section, std::string_view key) {
  const std::optional<SettingsValue> value = section.Find(key);
  return value && value->Truth();
}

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
  const SettingsSection section = WindowSettings().ReadSection(kSection);
  WindowMemory memory;
  const std::optional<SettingsValue> size = section.Find(kSizeKey);
  const std::optional<SettingsValue> position = section.Find(kPositionKey);
  if (!size || size->kind != SettingsValue::Kind::Size || size->first < 1 || size->second < 1 ||
      !position || position->kind != SettingsValue::Kind::Point) {
    return memory;
  }
  memory.known = true;
  memory.normal = {QPoint(position->first, position->second), QSize(size->first, size->second)};
  memory.maximized = Truth(section, kMaximizedKey);
  memory.fullScreen = Truth(section, kFullScreenKey);
  return memory;
}

void RememberWindow(const WindowMemory& memory) {
  const Placement& normal = memory.normal;
  // In the order Qt's settings files keep keys, so that a new file reads as one it wrote.
  WindowSettings().WriteSection(
      kSection,
      {{std::string(kFullScreenKey), EncodeSettingsTruth(memory.fullScreen)},
       {std::string(kMaximizedKey), EncodeSettingsTruth(memory.maximized)},
       {std::string(kPositionKey),
        EncodeSettingsPoint(normal.framePosition.x(), normal.framePosition.y())},
       {std::string(kSizeKey),
        EncodeSettingsSize(normal.clientSize.width(), normal.clientSize.height())}});
}

}  // namespace zorvani
