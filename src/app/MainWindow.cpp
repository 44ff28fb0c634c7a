#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <chrono>

#include "BuiltExactFigures.h"
#include "DataFolders.h"
#include "ExactReturn.h"
#include "GameAudio.h"
#include "LineFlash.h"
#include "ProgramPaths.h"
#include "SavedGames.h"
#include "SkinArtwork.h"

namespace zorvani {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), messages_(this) {
  // Worked out when the program was built: the statistics and the payoff chart show them.
  UseGameExactFigures(BuiltExactFigures());
  setPalette(QPalette(Qt::black));
  view_ = new CabinetView(this);
  setCentralWidget(view_);
  view_->onKeyPress = [this](QKeyEvent* event) { onKeyPressed(event); };
  view_->onMousePress = [this](QMouseEvent* event) { onMousePressed(event); };
  view_->onResized = [this] { FitCabinetToView(); };
  SetUpSharpArt();
  BuildMenus();
  frameCheckTimer_.setInterval(100);
  connect(&frameCheckTimer_, &QTimer::timeout, this, [this] { CheckFrameFits(); });

  for (QTimer* timer : {&startupTimer_, &flashTimer_, &musicTimer_})
    timer->setTimerType(Qt::PreciseTimer);
  startupTimer_.setInterval(250);
  startupTimer_.setSingleShot(true);
  flashTimer_.setInterval(300);
  musicTimer_.setInterval(100);
  connect(&startupTimer_, &QTimer::timeout, this, [this] { onStartupTimer(); });
  connect(&flashTimer_, &QTimer::timeout, this,
          [this] { FlashTick(machine_->Flash(), *painter_); });
  // The music timer runs only while a track waits to start, so an idle game sleeps.
  connect(&musicTimer_, &QTimer::timeout, this, [this] {
    audio_->StartPendingTrack();
    if (!audio_->TrackWaiting()) musicTimer_.stop();
  });

  // Ten seconds of quiet: longer than a player's usual pause between spins, so that the device
  // rarely has to open again just as a spin starts.
  audioRestTimer_.setInterval(10000);
  audioRestTimer_.setSingleShot(true);
  connect(&audioRestTimer_, &QTimer::timeout, this, [this] {
    if (!audio_->RestIfSilent()) audioRestTimer_.start();
  });

  SetUpGame();
  startupTimer_.start();
  musicTimer_.start();
}

MainWindow::~MainWindow() = default;

void MainWindow::SetUpGame() {
  // Chance is seeded once, from the time of day.
  const Random random = Random::FromTimeOfDay(std::chrono::system_clock::now());
  // Where the program lives and what it is called.
  const ProgramPaths paths = ProgramPathsOf(CurrentExecutablePath());
  identity_.ProgramDir = QString::fromStdString(paths.ProgramDir);
  identity_.ProgramName = QString::fromStdString(paths.ProgramName);
  savedGames_ = std::make_unique<IniFile>(SavedGamesFileName(paths.ProgramName));
  // A run killed in the middle of a save may have left its temporary file beside the games.
  savedGames_->RemoveLeftoversOfKilledRuns();
  // Controls stay locked (Spinning) until the start-up tick.
  state_.Spinning = true;
  // The chosen skin and a skin configuration beside the program may rename the game and its
  // files; the captions follow.
  ChooseStartupSkin();
  // The manual is a web page beside the program (or installed with it), shown in the game's own
  // help window.
  identity_.HelpFile =
      QString::fromStdString(DataFileOrBeside(paths.ProgramDir, paths.ProgramName + ".html"));
  SetHelpTopic(this, kTopicMainWindow);
  InstallHelpKey(this, ShowHelpTopic());
  // The screen, and the window's size on it: the cabinet is drawn at the largest 4:3 size that
  // fits the window below its menu bar, in the screen's device pixels.
  const QScreen* screen = QGuiApplication::primaryScreen();
  identity_.ScreenWidth = screen->size().width();
  identity_.ScreenHeight = screen->size().height();
  PlanWindow();
  // Artwork, prepared for that size.
  assets_ = std::make_unique<SkinAssets>();
  LoadSkinArtwork(*assets_, identity_.ProgramDir, QString::fromStdString(skin_.Dir),
                  identity_.SkinPrefix, messages_);
  PrepareCabinet(identity_.CabinetWidth, screen->devicePixelRatio());
  painter_ = std::make_unique<CabinetPainter>(
      *assets_, state_,
      CabinetPainter::Hooks{[this](const QRect& rect) { view_->UpdateCabinetRect(rect); },
                            [this](bool on) { on ? flashTimer_.start() : flashTimer_.stop(); }},
      screen->devicePixelRatio());
  view_->SetSurface(&painter_->Surface());
  // The sounds before the machine, which takes them as a port.
  audio_ = std::make_unique<GameAudio>(
      identity_.ProgramDir.toStdString(), identity_.SkinPrefix.toStdString(), messages_,
      [this](std::function<void()> work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
      });
  audio_->SetSkinFiles(skin_.Dir, identity_.SkinPrefix.toStdString());
  audio_->SetBeforeWaiting([this] { view_->repaint(); });
  audio_->SetOnTrackWaiting([this] {
    if (!musicTimer_.isActive()) musicTimer_.start();
  });
  audio_->SetOnActivity([this] { audioRestTimer_.start(); });
  machine_ = std::make_unique<SlotMachine>(
      state_, EnginePorts{*painter_, *audio_, pump_, messages_}, random);
  machine_->SetReelGeometry(assets_->Scale, assets_->Geometry.BlurStripHeight);
  machine_->SetSpinListener([this](bool) { RefreshMenus(); });
  painter_->SetMachine(machine_.get());
  // The base-game strips.
  machine_->ChooseStripsForNextRun();
  // The two sounds held in memory.
  audio_->LoadSounds();
  // The window's size and place: inside the screen's available area, or as last time.
  PlaceWindow();
  // The creation values of the game (the controls stay locked).
  state_ = GameState{};
  // Sound and music are on; the music list.
  audio_->BuildMusicList();
  // The game in progress is resumed from the saved-game file.
  LoadGame(state_, kCurrentGameSlot, *savedGames_);
  SetUpStatistics();
  painter_->PaintCabinet();
}

void MainWindow::onStartupTimer() {
  startupTimer_.stop();
  machine_->ReleaseControlsAtStartup();
}

void MainWindow::onKeyPressed(QKeyEvent* event) {
  CabinetKey key = CabinetKey::Other;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      key = CabinetKey::Enter;
      break;
    case Qt::Key_Space:
      key = CabinetKey::Space;
      break;
    case Qt::Key_B:
      key = CabinetKey::B;
      break;
    case Qt::Key_M:
      key = CabinetKey::M;
      break;
    case Qt::Key_S:
      key = CabinetKey::S;
      break;
    default:
      event->ignore();
      return;
  }
  machine_->PressKey(key);
  CloseIfPending();
}

void MainWindow::onMousePressed(QMouseEvent* event) {
  if (isFullScreen() && event->button() == Qt::RightButton) {
    ShowFullScreenMenu(event->globalPosition().toPoint());
    return;
  }
  const QPoint at = view_->ToCabinet(event->position());
  const QSize emblem = painter_->EmblemSize();
  if (machine_->PressAt(at.x(), at.y(), emblem.width(), emblem.height())) {
    openGamesPage();  // the emblem, while the game is idle
  }
  CloseIfPending();
}

void MainWindow::onNewGame() {
  machine_->StartNewGame();
}

void MainWindow::onExit() {
  state_.StopRequested = true;
  close();
}

void MainWindow::onVersion() {
  const QString text =
      identity_.GameTitle + QStringLiteral("\r\n\r\nVersion:  ") + identity_.VersionString;
  messages_.ShowInformation(text.toStdString());
  machine_->GrantVersionBoxBarRolls();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  state_.StopRequested = true;
  if (machine_ && machine_->SpinInProgress()) {
    // The spin's outcome is already fixed: let it finish at once, then close for real.
    machine_->FinishSpinQuickly();
    closePending_ = true;
    event->ignore();
    return;
  }
  startupTimer_.stop();
  flashTimer_.stop();
  musicTimer_.stop();
  RememberPlacement();
  // A write that fails is reported and leaves the old file as it was; the window closes anyway.
  SaveGame(state_, kCurrentGameSlot, "CurrentGame", *savedGames_, messages_);
  SaveStatistics();
  event->accept();
}

void MainWindow::CloseIfPending() {
  if (closePending_ && !machine_->SpinInProgress()) {
    closePending_ = false;
    close();
  }
}

}  // namespace zorvani
