#include "WindowPlacement.h"

#include <algorithm>
#include <cstdint>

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

// The smallest cabinet the display draws, in logical pixels.
constexpr QSize kSmallestCabinet(400, 300);

bool Truth(const SettingsSection& section, std::string_view key) {
  const std::optional<SettingsValue> value = section.Find(key);
  return value && value->Truth();
}

// Whether a span of `length` from `start` lies within [from, from + room), in 64 bits so that
// no remembered number can overflow.
bool Within(int start, int length, int from, int room) {
  const int64_t begin = start, end = int64_t{start} + length;
  return begin >= from && end <= int64_t{from} + room;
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

QSize WaylandOpeningSize(const QRect& available, int menuBarHeight) {
  // A desktop's panels and a title bar drawn by the window itself or the compositor: an eighth
  // of the height, and no less than two panels' worth, covers GNOME, Plasma and weston.
  const int room = std::max(available.height() / 8, 64);
  const QMargins unreported(0, room / 2, 0, room - room / 2);
  return OpeningGeometry(available, unreported, menuBarHeight).size();
}

QSize MinimumClientSize(int menuBarHeight) {
  return kSmallestCabinet + QSize(0, menuBarHeight);
}

bool FrameFits(const QRect& client, const QMargins& frame, const QRect& available) {
  return available.contains(client.marginsAdded(frame));
}

bool UsableSize(QSize size, QSize minimum, const QList<QRect>& availableAreas) {
  if (size.width() < minimum.width() || size.height() < minimum.height()) return false;
  return std::any_of(availableAreas.begin(), availableAreas.end(), [&](const QRect& area) {
    return size.width() <= area.width() && size.height() <= area.height();
  });
}

bool UsablePlacement(const Placement& placement, QSize minimum,
                     const QList<QRect>& availableAreas) {
  const QPoint corner = placement.framePosition;
  const QSize size = placement.clientSize;
  if (size.width() < minimum.width() || size.height() < minimum.height()) return false;
  return std::any_of(availableAreas.begin(), availableAreas.end(), [&](const QRect& area) {
    return Within(corner.x(), size.width(), area.x(), area.width()) &&
           Within(corner.y(), size.height(), area.y(), area.height());
  });
}

WindowMemory RecallWindow() {
  const SettingsSection section = WindowSettings().ReadSection(kSection);
  WindowMemory memory;
  const std::optional<SettingsValue> size = section.Find(kSizeKey);
  const std::optional<SettingsValue> position = section.Find(kPositionKey);
  if (size && size->kind == SettingsValue::Kind::Size)
    memory.clientSize = QSize(size->first, size->second);
  if (position && position->kind == SettingsValue::Kind::Point)
    memory.framePosition = QPoint(position->first, position->second);
  memory.maximized = Truth(section, kMaximizedKey);
  memory.fullScreen = Truth(section, kFullScreenKey);
  return memory;
}

std::optional<std::string> RememberWindow(const WindowMemory& memory) {
  // In the order Qt's settings files keep keys, so that a new file reads as one it wrote.
  std::vector<IniEntry> entries = {
      {std::string(kFullScreenKey), EncodeSettingsTruth(memory.fullScreen)},
      {std::string(kMaximizedKey), EncodeSettingsTruth(memory.maximized)}};
  if (const std::optional<QPoint>& corner = memory.framePosition)
    entries.push_back({std::string(kPositionKey), EncodeSettingsPoint(corner->x(), corner->y())});
  if (const std::optional<QSize>& size = memory.clientSize)
    entries.push_back({std::string(kSizeKey), EncodeSettingsSize(size->width(), size->height())});
  const SettingsFile file = WindowSettings();
  std::string reason;
  if (file.WriteSection(kSection, entries, &reason)) return std::nullopt;
  const std::string path = file.Path().empty() ? std::string("window.ini") : file.Path();
  return "The window's size and place could not be kept in " + path + ": " + reason + ".";
}

}  // namespace zorvani
