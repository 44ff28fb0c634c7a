// The main window's statistics: kept from every settled reel run, shown in their own window,
// saved with the game at close.

#include "MainWindow.h"
#include "StatisticsFile.h"
#include "StatisticsWindow.h"

namespace zorvani {

void MainWindow::SetUpStatistics() {
  statistics_ = PlayStatistics(ReadStatistics(*savedGames_));
  statistics_.StartSession(state_.Credits);
  machine_->SetRunListener([this](const RunReport& run) {
    statistics_.Record(run);
    if (run.lastRun && statisticsWindow_ != nullptr) statisticsWindow_->NoteChange();
  });
}

void MainWindow::ShowStatisticsWindow() {
  if (statisticsWindow_ == nullptr) {
    statisticsWindow_ = new StatisticsWindow(
        statistics_, [this] { return BetOnOffer(state_); }, [this] { return state_.Credits; },
        this);
    statisticsWindow_->resize(960, 600);
  }
  statisticsWindow_->show();
  statisticsWindow_->raise();
  statisticsWindow_->activateWindow();
}

void MainWindow::RecordBorrowing(int32_t borrowedBefore) {
  statistics_.RecordBorrowing(int64_t{state_.Borrowed} - borrowedBefore);
  if (statisticsWindow_ != nullptr) statisticsWindow_->NoteChange();
}

void MainWindow::SaveStatistics() {
  WriteStatistics(*savedGames_, statistics_.AllTime(), messages_);
}

}  // namespace zorvani
