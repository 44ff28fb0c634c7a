#pragma once
// The manual, opened at a topic in the game's own help window: one window for the program's
// life, made the first time the player asks.

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

#include "HelpViewer.h"

namespace zorvani {

class ManualWindowOpener {
 public:
  // `dialogZoom`: how much a window of a design size grows over the cabinet as drawn now.
  ManualWindowOpener(QWidget* parentWindow, std::function<double(QSize)> dialogZoom);

  void SetManualFile(const QString& path) { manualFile_ = path; }
  void ShowTopic(int topic);
  // ShowTopic as a request the dialogs and the help key take.
  HelpRequest Requester() {
    return [this](int topic) { ShowTopic(topic); };
  }

 private:
  QWidget* parentWindow_;
  std::function<double(QSize)> dialogZoom_;
  QString manualFile_;
  HelpViewer* viewer_ = nullptr;
};

}  // namespace zorvani
