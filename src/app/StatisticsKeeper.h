#pragma once
// The play statistics of the main window: kept from every settled reel run and every visit to the
// borrow window, shown in their own window (from its module, loaded when first opened), saved with
// the game at close.

#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "GameState.h"
#include "IniFile.h"
#include "Messages.h"
#include "PlayStatistics.h"
#include "StatisticsModule.h"
#include "StatisticsPanel.h"

namespace zorvani {

class SlotMachine;

class StatisticsKeeper {
 public:
  // `dialogZoom`: how much a window of a design size grows over the cabinet as drawn now;
  // `modulePath`: the statistics window's module (StatisticsModule::PathFromProgram).
  StatisticsKeeper(const GameState& state, const IniFile& savedGames, Messages& messages,
                   QWidget* parentWindow, std::function<double(QSize)> dialogZoom,
                   QString modulePath);

  // Reads the all-time figures, starts the session at the credits now, and counts every run of
  // `machine` from here on.
  void Start(SlotMachine& machine);
  // Opens the window, or brings it to the front; a module that cannot be loaded is told through
  // the messages, and asked again next time.
  void ShowWindow();
  // A change the player made in the borrow window: borrowed, or paid back when negative.
  void RecordBorrowing(int64_t change);
  void RecordBarRollsStarted();
  void Save();

  const PlayStatistics& Statistics() const { return statistics_; }
  StatisticsPanel* Window() const { return window_; }

 private:
  const GameState& state_;
  const IniFile& savedGames_;
  Messages& messages_;
  QWidget* parentWindow_;
  std::function<double(QSize)> dialogZoom_;
  PlayStatistics statistics_;
  StatisticsModule module_;
  StatisticsPanel* window_ = nullptr;
};

}  // namespace zorvani
