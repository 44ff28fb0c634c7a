// The main window's menu bar, in its order and with its captions.

#include <QMenuBar>

#include "BorrowDialog.h"
#include "DialogZoom.h"
#include "ExactReturn.h"
#include "GameAudio.h"
#include "GameSlotsDialog.h"
#include "HelpViewer.h"
#include "MainWindow.h"
#include "PayoffChartWindow.h"
#include "SkinArtwork.h"
#include "SponsorWindow.h"
#include "WebLinks.h"

namespace zorvani {

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  newGameAction_ = file->addAction(QStringLiteral("&New Game"), this, [this] { onNewGame(); });
  file->addSeparator();
  openGameAction_ = file->addAction(QStringLiteral("&Open Game"), this, [this] {
    ShowOpenGameDialog(slotDialogMode_, state_, *savedGames_, messages_, identity_.GameTitle,
                       ShowHelpTopic(), this, DialogZoom(GameSlotsDialog::DesignSize()));
    painter_->PaintCabinet();
  });
  saveGameAction_ = file->addAction(QStringLiteral("&Save Game"), this, [this] {
    ShowSaveGameDialog(slotDialogMode_, state_, *savedGames_, messages_, identity_.GameTitle,
                       ShowHelpTopic(), this, DialogZoom(GameSlotsDialog::DesignSize()));
  });
  file->addSeparator();
  QAction* exit = file->addAction(QStringLiteral("E&xit"), this, [this] { onExit(); });

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  soundAction_ = options->addAction(QStringLiteral("Sound"), this, [this] {
    audio_->ToggleSound();
    soundAction_->setChecked(audio_->SoundOn());
  });
  musicAction_ = options->addAction(QStringLiteral("Music"), this, [this] {
    audio_->ToggleMusic();
    musicAction_->setChecked(audio_->MusicOn());
  });
  for (QAction* option : {soundAction_, musicAction_}) {
    option->setCheckable(true);
    option->setChecked(true);
  }
  options->addSeparator();
  fullScreenAction_ = options->addAction(QStringLiteral("&Full Screen"), this,
                                         [this](bool on) { SetFullScreen(on); });
  fullScreenAction_->setCheckable(true);
  fullScreenAction_->setShortcut(QKeySequence(Qt::Key_F11));
  options->addSeparator();
  BuildSkinMenu(options);
  // Esc leaves full screen; both keys work while the menu bar is hidden there, as window actions.
  leaveFullScreenAction_ = new QAction(QStringLiteral("Leave Full Screen"), this);
  leaveFullScreenAction_->setShortcut(QKeySequence(Qt::Key_Escape));
  leaveFullScreenAction_->setEnabled(false);
  connect(leaveFullScreenAction_, &QAction::triggered, this, [this] { SetFullScreen(false); });
  addAction(fullScreenAction_);
  addAction(leaveFullScreenAction_);

  borrowAction_ = bar->addAction(QStringLiteral("&Borrow"), this, [this] {
    const double zoom = DialogZoom(BorrowDialog::DesignSize());
    const DigitDisplay digits = painter_->DigitsAt(zoom * devicePixelRatioF());
    BorrowDialog dialog(state_, messages_, digits, ShowHelpTopic(), this, zoom);
    const int32_t borrowedBefore = state_.Borrowed;
    dialog.exec();
    RecordBorrowing(borrowedBefore);
    painter_->PaintCabinet();
  });
  bar->addAction(QStringLiteral("&Payoffs"), this, [this] {
    PayoffChartWindow chart(SkinFolders(identity_.ProgramDir, QString::fromStdString(skin_.Dir)),
                            messages_, ShowHelpTopic(), this);
    const int32_t bet = BetOnOffer(state_);
    chart.ShowReturn(bet, GameExactFiguresAt(bet).returnRate);
    chart.exec();
  });
  bar->addAction(QStringLiteral("&Statistics"), this, [this] { ShowStatisticsWindow(); });
  bar->addAction(QString::fromUtf16(kInkfernCaption), this, [this] {
    ShowSponsorWindow(this,
                      {[this] { return printerLookup_.DefaultPrinterName(); },
                       {},
                       [this] { ShowHelpTopic()(kTopicCompany); }},
                      DialogZoom(SponsorWindow::DesignSize()));
  });

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("Version"), this, [this] { onVersion(); });
  help->addSeparator();
  manualAction_ = help->addAction(QStringLiteral("&Zorvani Manual"), this,
                                  [this] { ShowHelpTopic()(kTopicContents); });
  help->addSeparator();
  help->addAction(GamesPageCaption(), this, [this] { openGamesPage(); });
  help->addAction(QStringLiteral("&Company Information"), this,
                  [this] { ShowHelpTopic()(kTopicCompany); });

  // New Game has no shortcut: it throws the game in play away without asking.
  // Fixed keys rather than the platform's standard ones, which differ from desktop to desktop
  // (some have none for Quit): the manual's table names them.
  openGameAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  saveGameAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  // In full screen the menu bar is hidden. Its commands stay within reach: their keys as the
  // window's own actions, and the same menus in a pop-up on F10 or the right mouse button.
  addActions({openGameAction_, saveGameAction_, exit});
  fullScreenMenuAction_ = new QAction(QStringLiteral("Menu (in full screen)"), this);
  fullScreenMenuAction_->setShortcut(QKeySequence(Qt::Key_F10));
  fullScreenMenuAction_->setEnabled(false);
  connect(fullScreenMenuAction_, &QAction::triggered, this,
          [this] { ShowFullScreenMenu(mapToGlobal(QPoint(0, 0))); });
  addAction(fullScreenMenuAction_);
}

void MainWindow::ShowFullScreenMenu(QPoint at) {
  QMenu popup(this);
  popup.addActions(menuBar()->actions());
  popup.exec(at);
}

void MainWindow::RefreshMenus() {
  // The commands that replace the game in play wait until the spin has ended.
  const bool idle = !machine_ || !machine_->SpinInProgress();
  for (QAction* gameChanging : {newGameAction_, openGameAction_, saveGameAction_, borrowAction_}) {
    gameChanging->setEnabled(idle);
  }
  skinMenu_->menuAction()->setEnabled(idle);
}

void MainWindow::openGamesPage() {
  OpenGamesPage(messages_, MessageBoxError(this));
}

HelpRequest MainWindow::ShowHelpTopic() {
  return [this](int topic) {
    if (help_ == nullptr) {
      help_ = new HelpViewer(this);
      // Resizable: it opens at a size and in type that grow with the cabinet.
      const double zoom = DialogZoom(help_->size());
      help_->resize(Zoomed(help_->size(), zoom));
      help_->setFont(Zoomed(help_->font(), zoom));
    }
    help_->ShowHelp(identity_.HelpFile, topic);
  };
}

}  // namespace zorvani
