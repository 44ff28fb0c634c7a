#pragma once
// The module that holds the statistics window (with Qt Charts), loaded the first time the player
// opens the window. It is never unloaded: the window it makes outlives whoever asked for it, as a
// child of the main window.

#include <QLibrary>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "StatisticsPanel.h"

namespace zorvani {

class StatisticsModule {
 public:
  explicit StatisticsModule(QString path);

  // Where the game's module lies, from the program's folder ("/usr/bin/").
  static QString PathFromProgram(const std::string& programDir);

  // A new window from the module (see StatisticsWindowEntry), the module loaded first if need be;
  // or nothing, with the reason in `reason`, when the module cannot be used.
  StatisticsPanel* MakeWindow(const StatisticsSources& sources, QWidget* parent, QString& reason);

 private:
  // Loads the module and finds its entry point; otherwise the reason, and nothing stays loaded.
  std::optional<QString> Load();

  QString path_;
  QLibrary library_;
  StatisticsWindowEntry makeWindow_ = nullptr;
};

}  // namespace zorvani
