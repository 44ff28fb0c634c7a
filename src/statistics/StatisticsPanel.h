#pragma once
// The statistics window as the game sees it. The window (with Qt Charts) is built into a module
// of its own that the game loads the first time the player opens it, so that Qt Charts and the
// libraries it brings are mapped only then; this header is all the two sides share.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "ExactReturn.h"
#include "PlayStatistics.h"

class QWidget;

namespace zorvani {

// What the window reads. The module carries its own copy of the engine, whose figures worked out
// once for the program are not the game's: the game hands in its own.
struct StatisticsSources {
  PlayStatistics& statistics;
  // The bet the exact return is shown for.
  std::function<int32_t()> currentBet;
  // Where the credits line starts again after a reset.
  std::function<int32_t()> currentCredits;
  // The exact figures at a bet, or nothing while they are still being worked out.
  std::function<std::optional<ExactFigures>(int32_t)> exactFiguresAt;
};

class StatisticsPanel {
 public:
  virtual QWidget& Window() = 0;
  // A spin has ended (or the counters changed): the window catches up soon, if it is shown.
  virtual void NoteChange() = 0;
  // The text shown for a row ("Paid spins", ...) in column 0 (this session) or 1 (all time).
  virtual QString Figure(const QString& row, int column) const = 0;

 protected:
  // The window belongs to its parent widget, never to whoever holds this.
  ~StatisticsPanel() = default;
};

// The module's entry points, looked up by these names. The version is the game's own: a module
// left from another version may see the shared types differently and is never used.
inline constexpr char kStatisticsVersionEntry[] = "zorvani_statistics_version";
inline constexpr char kStatisticsWindowEntry[] = "zorvani_statistics_window";
using StatisticsVersionEntry = const char* (*)();
// A new window, a child of `parent` (a window of its own on screen), not yet shown.
using StatisticsWindowEntry = StatisticsPanel* (*)(const StatisticsSources& sources,
                                                   QWidget* parent);

}  // namespace zorvani
