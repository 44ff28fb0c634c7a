#include "StatisticsKeeper.h"

#include "DialogZoom.h"
#include "OpeningPlace.h"
#include "SlotMachine.h"
#include "StatisticsFile.h"
#include "StatisticsWindow.h"

namespace zorvani {

StatisticsKeeper::StatisticsKeeper(const GameState& state, const IniFile& savedGames,
                                   Messages& messages, QWidget* parentWindow,
                                   std::function<double(QSize)> dialogZoom)
    : state_(state),
      savedGames_(savedGames),
      messages_(messages),
      parentWindow_(parentWindow),
      dialogZoom_(std::move(dialogZoom)) {}

void StatisticsKeeper::Start(SlotMachine& machine) {
  statistics_ = PlayStatistics(ReadStatistics(savedGames_));
  statistics_.StartSession(state_.Credits);
  machine.AddRunListener([this](const RunReport& run) {
    statistics_.Record(run);
    if (run.lastRun && window_ != nullptr) window_->NoteChange();
  });
}

void StatisticsKeeper::ShowWindow() {
  if (window_ == nullptr) {
    window_ = new StatisticsWindow(
        statistics_, [this] { return BetOnOffer(state_); }, [this] { return state_.Credits; },
        parentWindow_);
    // Resizable: it opens at a size and in type that grow with the cabinet, once; the player's
    // own size is kept after that.
    const QSize designSize(960, 600);
    const double zoom = dialogZoom_(designSize);
    OpenWithinScreen(*window_, Zoomed(designSize, zoom), *parentWindow_);
    window_->setFont(Zoomed(window_->font(), zoom));
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void StatisticsKeeper::RecordBorrowing(int64_t change) {
  statistics_.RecordBorrowing(change);
  if (window_ != nullptr) window_->NoteChange();
}

void StatisticsKeeper::RecordBarRollsStarted() {
  statistics_.RecordBarRollsStarted();
  if (window_ != nullptr) window_->NoteChange();
}

void StatisticsKeeper::Save() {
  WriteStatistics(savedGames_, statistics_.AllTime(), messages_);
}

}  // namespace zorvani
