#pragma once
// The play statistics of the main window: kept from every settled reel run and every visit to the
// borrow window, shown in their own window, saved with the game at close.

#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "GameState.h"
#include "IniFile.h"
#include "Messages.h"
#include "PlayStatistics.h"

namespace zorvani {

class SlotMachine;
class StatisticsWindow;

class StatisticsKeeper {
 public:
  // `dialogZoom`: how much a window of a design size grows over the cabinet as drawn now.
  StatisticsKeeper(const GameState& state, const IniFile& savedGames, Messages& messages,
                   QWidget* parentWindow, std::function<double(QSize)> dialogZoom);

  // Reads the all-time figures, starts the session at the credits now, and counts every run of
  // `machine` from here on.
  void Start(SlotMachine& machine);
  void ShowWindow();
  // A change the player made in the borrow window: borrowed, or paid back when negative.
  void RecordBorrowing(int64_t change);
  void RecordBarRollsStarted();
  void Save();

  const PlayStatistics& Statistics() const { return statistics_; }
  StatisticsWindow* Window() const { return window_; }

 private:
  const GameState& state_;
  const IniFile& savedGames_;
  Messages& messages_;
  QWidget* parentWindow_;
  std::function<double(QSize)> dialogZoom_;
  PlayStatistics statistics_;
  StatisticsWindow* window_ = nullptr;
};

}  // namespace zorvani
