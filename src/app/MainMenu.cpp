// The main window's menu bar, in its order and with its captions.

#include <QMenuBar>

#include "GameAudio.h"
#include "HelpViewer.h"
#include "TBorrowC.h"
#include "TForm1.h"
#include "TLoadSave.h"
#include "TPaychart.h"
#include "TPrinterForm.h"
#include "WebLinks.h"

namespace zorvani {

void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  NewGame1 = file->addAction(QStringLiteral("&New Game"), this, [this] { NewGame1Click(); });
  file->addSeparator();
  OpenGame1 = file->addAction(QStringLiteral("&Open Game"), this, [this] {
    OpenGame1Click(SlotDialogMode, state_, *savedGames_, messages_, identity_.GameTitle,
                   ShowHelpTopic(), this);
    painter_->PaintCabinet();
  });
  SaveGame1 = file->addAction(QStringLiteral("&Save Game"), this, [this] {
    SaveGame1Click(SlotDialogMode, state_, *savedGames_, messages_, identity_.GameTitle,
                   ShowHelpTopic(), this);
  });
  file->addSeparator();
  QAction* exit = file->addAction(QStringLiteral("E&xit"), this, [this] { Exit1Click(); });

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  Sound1 = options->addAction(QStringLiteral("Sound"), this, [this] {
    audio_->Sound1Click();
    Sound1->setChecked(audio_->SoundOn());
  });
  Music1 = options->addAction(QStringLiteral("Music"), this, [this] {
    audio_->Music1Click();
    Music1->setChecked(audio_->MusicOn());
  });
  for (QAction* option : {Sound1, Music1}) {
    option->setCheckable(true);
    option->setChecked(true);
  }

  Borrow1 = bar->addAction(QStringLiteral("&Borrow"), this, [this] {
    TBorrowC dialog(state_, messages_, painter_->Digits(), ShowHelpTopic(), this);
    dialog.exec();
    painter_->PaintCabinet();
  });
  bar->addAction(QStringLiteral("&Payoffs"), this, [this] {
    TPaychart chart(identity_.ProgramDir, messages_, ShowHelpTopic(), this);
    chart.exec();
  });
  bar->addAction(QString::fromUtf16(kInkfernCaption), this, [this] { Inkfern1Click(this); });

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("Version"), this, [this] { Version1Click(); });
  help->addSeparator();
  MoonbrookSlotsManual1 = help->addAction(QStringLiteral("&Zorvani Manual"), this,
                                          [this] { ShowHelpTopic()(kTopicContents); });
  help->addSeparator();
  help->addAction(GamesPageCaption(), this, [this] { KestrelworksHomepage1Click(); });
  help->addAction(QStringLiteral("&Company Information"), this,
                  [this] { ShowHelpTopic()(kTopicCompany); });

  NewGame1->setShortcut(QKeySequence::New);
  OpenGame1->setShortcut(QKeySequence::Open);
  SaveGame1->setShortcut(QKeySequence::Save);
  exit->setShortcut(QKeySequence::Quit);
}

void TForm1::RefreshMenus() {
  // The commands that replace the game in play wait until the spin has ended.
  const bool idle = !machine_ || !machine_->SpinInProgress();
  for (QAction* gameChanging : {NewGame1, OpenGame1, SaveGame1, Borrow1}) {
    gameChanging->setEnabled(idle);
  }
}

void TForm1::KestrelworksHomepage1Click() {
  OpenGamesPage(messages_, MessageBoxError(this));
}

HelpRequest TForm1::ShowHelpTopic() {
  return [this](int topic) {
    if (help_ == nullptr) help_ = new HelpViewer(this);
    help_->ShowHelp(identity_.HelpFile, topic);
  };
}

}  // namespace zorvani
