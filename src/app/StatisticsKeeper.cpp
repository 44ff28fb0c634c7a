/*
 * Keeps the game's play statistics. Start reads the all-time figures from the saved games, opens a
 * session at the credits held now, and then counts each run report the slot machine sends.
 * Borrowing and bar rolls reach the figures through their own calls, and Save writes the all-time
 * figures back. The statistics window is made by the module on the first successful ShowWindow and
 * reused after that. Each recorded change calls NoteChange on it once it exists, so an open window
 * can show the new figures.
 */
#include "StatisticsKeeper.h"

#include "DialogZoom.h"
#include "ExactReturn.h"
#include "OpeningPlace.h"
#include "SlotMachine.h"
#include "StatisticsFile.h"

namespace zorvani {

StatisticsKeeper::StatisticsKeeper(const GameState& state, const IniFile& savedGames,
                                   Messages& messages, QWidget* parentWindow,
                                   std::function<double(QSize)> dialogZoom, QString modulePath)
    : state_(state),
      savedGames_(savedGames),
      messages_(messages),
      parentWindow_(parentWindow),
      dialogZoom_(std::move(dialogZoom)),
      module_(std::move(modulePath)) {}

void StatisticsKeeper::Start(SlotMachine& machine) {
  statistics_ = PlayStatistics(ReadStatistics(savedGames_));
  statistics_.StartSession(state_.Credits);
  // The listener captures this, so the keeper must outlive the machine's run reports.
  machine.AddRunListener([this](const RunReport& run) {
    statistics_.Record(run);
    // Every run is recorded, but the window is told only on a report marked lastRun.
    if (run.lastRun && window_ != nullptr) window_->NoteChange();
  });
}

void StatisticsKeeper::ShowWindow() {
  if (window_ == nullptr) {
    // The bet and the credits are passed as callbacks, so the window reads them as they are when
    // it asks, not as they were at opening.
    const StatisticsSources sources{statistics_, [this] { return BetOnOffer(state_); },
                                    [this] { return state_.Credits; }, GameExactFiguresIfReady};
    QString reason;
    // On failure window_ stays null, and no size or font is set.
    window_ = module_.MakeWindow(sources, parentWindow_, reason);
    if (window_ == nullptr) {
      messages_.ShowInformation(
          QStringLiteral("The statistics window could not be opened: %1").arg(reason).toStdString());
      return;
    }
    // Resizable: it opens at a size and in type that grow with the cabinet, once; the player's
    // own size is kept after that.
    QWidget& window = window_->Window();
    const QSize designSize(960, 600);
    const double zoom = dialogZoom_(designSize);
    OpenWithinScreen(window, Zoomed(designSize, zoom), *parentWindow_);
    window.setFont(Zoomed(window.font(), zoom));
  }
  QWidget& window = window_->Window();
  window.show();
  window.raise();
  window.activateWindow();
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
