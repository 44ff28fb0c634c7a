// Which remembered places and sizes the window takes, and the sizes it opens at: numbers from
// window.ini may be anything, and none of them may overflow, shrink the window below a playable
// size or put it off every screen.

#include "WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace zorvani {
namespace {

const QSize kMinimum = MinimumClientSize(21);

TEST(WindowPlacementTest, ARememberedPlaceIsTakenOnlyWhereItFitsAScreen) {
  // Two screens side by side, the first with a panel along its bottom.
  const QList<QRect> areas = {QRect(0, 0, 1366, 728), QRect(1366, 0, 1920, 1080)};
  struct Case {
    const char* what;
    QPoint corner;
    QSize size;
    bool usable;
  };
  const Case cases[] = {
      {"inside the first screen", {100, 50}, {900, 650}, true},
      {"inside the second screen", {1500, 10}, {1400, 1000}, true},
      {"across the panel", {100, 100}, {900, 650}, false},
      {"off every screen", {4000, 3000}, {900, 650}, false},
      {"above the top", {100, -59}, {900, 650}, false},
      {"the smallest size allowed", {0, 0}, kMinimum, true},
      {"narrower than the smallest cabinet", {0, 0}, {399, 600}, false},
      {"a size of one pixel", {0, 0}, {1, 1}, false},
      {"a negative size", {10, 10}, {-900, -650}, false},
      {"a corner at the largest number", {INT_MAX - 1, 100}, {900, 650}, false},
      {"a size of the largest number", {100, 100}, {INT_MAX, INT_MAX}, false},
      {"a corner at the smallest number", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(UsablePlacement({c.corner, c.size}, kMinimum, areas), c.usable);
  }
}

TEST(WindowPlacementTest, ARememberedSizeAloneIsTakenWithinTheLargestScreen) {
  // Wayland keeps no place: only the size is checked.
  const QList<QRect> areas = {QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080)};
  EXPECT_TRUE(UsableSize({1362, 718}, kMinimum, areas));
  EXPECT_TRUE(UsableSize({1916, 1030}, kMinimum, areas));
  EXPECT_FALSE(UsableSize({1921, 700}, kMinimum, areas));
  EXPECT_FALSE(UsableSize({1, 1}, kMinimum, areas));
  EXPECT_FALSE(UsableSize({INT_MAX, INT_MAX}, kMinimum, areas));
  EXPECT_FALSE(UsableSize({1000, 700}, kMinimum, {}));
}

TEST(WindowPlacementTest, OnWaylandTheOpeningSizeLeavesRoomForPanelsAndTitleBar) {
  // The available area there is the whole output; a panel of 32 and a title bar of 37 pixels
  // (weston, GNOME) must fit beside the window, which is still a 4:3 cabinet below its menu bar.
  for (const QSize output :
       {QSize(1280, 720), QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440)}) {
    SCOPED_TRACE(output.width());
    const QSize size = WaylandOpeningSize(QRect(QPoint(), output), 21);
    EXPECT_LE(size.height() + 32 + 37, output.height());
    EXPECT_GE(size.height(), output.height() * 3 / 4);
    EXPECT_LE(std::abs(size.width() * 3 / 4 - (size.height() - 21)), 1);
  }
}

}  // namespace
}  // namespace zorvani
