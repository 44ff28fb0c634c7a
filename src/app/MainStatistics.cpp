// The main window's statistics: kept from every settled reel run, shown in their own window,
// saved with the game at close.

#include "DialogZoom.h"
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
    // Resizable: it opens at a size and in type that grow with the cabinet, once; the player's
    // own size is kept after that.
    const QSize designSize(960, 600);
    const double zoom = DialogZoom(designSize);
    statisticsWindow_->resize(Zoomed(designSize, zoom));
    statisticsWindow_->setFont(Zoomed(statisticsWindow_->font(), zoom));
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
