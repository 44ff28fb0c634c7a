#include "MainWindow.h"

#include <optional>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <chrono>

#include "AppInfo.h"
#include "AudioTimers.h"
#include "BorrowDialog.h"
#include "BuiltExactFigures.h"
#include "CabinetAccessibility.h"
#include "CabinetAccessible.h"
#include "CabinetButtonFocus.h"
#include "ControlAreas.h"
#include "DataFolders.h"
#include "ExactReturn.h"
#include "GameAudio.h"
#include "GameSlotsDialog.h"
#include "MotionChoice.h"
#include "PayoffChartWindow.h"
#include "ProgramPaths.h"
#include "RunAnnouncement.h"
#include "SavedGames.h"
#include "SkinArtwork.h"
#include "SponsorWindow.h"
#include "WebLinks.h"

namespace zorvani {

namespace {

// Black around the cabinet and behind the menus. A greyed command is drawn in a mid grey, which
// stands out from the black at better than 3:1 (the colours derived from black would hide it).
QPalette CabinetPalette() {
  QPalette palette(Qt::black);
  const QColor greyed(0x8c, 0x8c, 0x8c);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(QPalette::Disabled, role, greyed);
  return palette;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), messages_(this) {
  // Worked out when the program was built: the statistics and the payoff chart show them.
  UseGameExactFigures(BuiltExactFigures());
  setPalette(CabinetPalette());
  InstallCabinetAccessibleFactory();
  auto* view = new CabinetView(this);
  setCentralWidget(view);
  view->onKeyPress = [this](QKeyEvent* event) { onKeyPressed(event); };
  view->onMousePress = [this](QMouseEvent* event) { onMousePressed(event); };
  display_ = std::make_unique<CabinetDisplay>(view, state_, messages_);
  view->onResized = [this] {
    display_->FitToView();
    if (buttonFocus_ != nullptr) buttonFocus_->Reposition();
  };
  sharpArt_ = std::make_unique<SharpArtRequester>(*display_);
  view->onPainted = [this] { sharpArt_->NotePainted(); };
  connect(display_.get(), &CabinetDisplay::prepared, sharpArt_.get(),
          &SharpArtRequester::AskOnceSettled);

  const auto zoom = [this](QSize designSize) { return display_->DialogZoom(designSize); };
  manual_ = std::make_unique<ManualWindowOpener>(this, zoom);
  menus_ = new MainMenus(*this);
  connect(menus_, &MainMenus::triggered, this, &MainWindow::onMenuCommand);
  display_->SetReduceMotion(RecallReduceMotion());
  menus_->Action(MenuCommand::ReduceMotion)->setChecked(display_->ReduceMotion());
  placer_ = new WindowPlacer(*this, messages_);
  connect(placer_, &WindowPlacer::fullScreenChanged, menus_, &MainMenus::ShowFullScreen);

  const ProgramPaths paths = ProgramPathsOf(CurrentExecutablePath());
  programDir_ = QString::fromStdString(paths.ProgramDir);
  skins_ = new SkinChooser(paths.ProgramDir, messages_, this);
  QMenu* skinMenu = skins_->BuildMenu(menus_->OptionsMenu());
  MainMenus::KeepGreyedLegible(skinMenu);
  menus_->AddWaitingForSpin(skinMenu->menuAction());
  connect(skins_, &SkinChooser::skinPicked, this, &MainWindow::ApplySkin);

  startupTimer_.setTimerType(Qt::PreciseTimer);
  startupTimer_.setInterval(250);
  startupTimer_.setSingleShot(true);
  connect(&startupTimer_, &QTimer::timeout, this, &MainWindow::onStartupTimer);

  SetUpGame(paths);
  statistics_ = std::make_unique<StatisticsKeeper>(state_, *savedGames_, messages_, this, zoom,
                                                   StatisticsModule::PathFromProgram(paths.ProgramDir));
  statistics_->Start(*machine_);
  display_->Painter().PaintCabinet();
  startupTimer_.start();
}

MainWindow::~MainWindow() = default;

void MainWindow::SetUpGame(const ProgramPaths& paths) {
  savedGames_ = std::make_unique<IniFile>(SavedGamesFileName(paths.ProgramName));
  // A run killed in the middle of a save may have left its temporary file beside the games.
  savedGames_->RemoveLeftoversOfKilledRuns();
  // Controls stay locked (Spinning) until the start-up tick.
  state_.Spinning = true;
  // The chosen skin and a skin configuration beside the program may rename the game and its
  // files; the captions follow.
  skins_->ChooseStartupSkin();
  ApplySkinTitle();
  // The manual is a web page beside the program (or installed with it), shown in the game's own
  // help window.
  manual_->SetManualFile(
      QString::fromStdString(DataFileOrBeside(paths.ProgramDir, paths.ProgramName + ".html")));
  SetHelpTopic(this, kTopicMainWindow);
  InstallHelpKey(this, manual_->Requester());
  // The cabinet is drawn at the largest 4:3 size that fits the window below its menu bar, in the
  // screen's device pixels; its pictures are prepared for that size.
  display_->LoadSkin({programDir_, QString::fromStdString(skins_->Current().Dir),
                      QString::fromStdString(skins_->Settings().SkinPrefix)});
  display_->CreatePainter(placer_->Plan(), QGuiApplication::primaryScreen()->devicePixelRatio());
  // The sounds before the machine, which takes them as a port.
  SetUpSounds(paths.ProgramDir);
  SetUpMachine();
  // The window's size and place: inside the screen's available area, or as last time.
  placer_->PlaceWindow();
  // The creation values of the game (the controls stay locked).
  state_ = GameState{};
  // Sound and music are on; the music list.
  audio_->BuildMusicList();
  // The game in progress is resumed from the saved-game file. One that is there but cannot be
  // read is never replaced (its saves are refused), and the player hears of it now, not at exit.
  if (const std::optional<std::string> problem = savedGames_->ReadProblem()) {
    messages_.ShowInformation(ReadRefusal(savedGames_->FileName(), *problem) +
                              " The game starts afresh, and the file is left as it is.");
  }
  LoadGame(state_, kCurrentGameSlot, *savedGames_);
}

void MainWindow::SetUpSounds(const std::string& programDir) {
  const std::string prefix = skins_->Settings().SkinPrefix;
  audio_ = std::make_unique<GameAudio>(
      programDir, prefix, messages_,
      [this](std::function<void()> work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
      },
      // The desktop's mixer names the stream as the desktop entry names the program.
      StreamIdentity{QCoreApplication::applicationName().toStdString(), std::string(kAppId)});
  audio_->SetSkinFiles(skins_->Current().Dir, prefix);
  audio_->SetBeforeWaiting([this] { display_->View()->repaint(); });
  audioTimers_ = new AudioTimers(*audio_, this);
  // The two sounds held in memory.
  audio_->LoadSounds();
}

void MainWindow::SetUpMachine() {
  // Chance is seeded once, from the time of day; a test may fix it, to know the stops to come.
  bool seeded = false;
  const uint32_t seed = qEnvironmentVariable("ZORVANI_RANDOM_SEED").toUInt(&seeded);
  const Random random =
      seeded ? Random(seed) : Random::FromTimeOfDay(std::chrono::system_clock::now());
  accessibility_ =
      std::make_unique<CabinetAccessibility>(display_->View(), state_, display_->Painter());
  machine_ = std::make_unique<SlotMachine>(
      state_, EnginePorts{accessibility_->Port(), *audio_, pump_, messages_}, random);
  accessibility_->SetMachine(machine_.get(), &display_->Painter());
  accessibility_->SetPressHandler(
      [this](CabinetButton button) { PressCabinetKey(CabinetButtonFocus::KeyOf(button)); });
  buttonFocus_ = new CabinetButtonFocus(display_->View(), *accessibility_);
  machine_->AddRunListener([this](const RunReport& run) {
    accessibility_->Announce(QString::fromStdString(RunAnnouncement(machine_->ReelWindow(), run)));
  });
  display_->SetMachine(machine_.get());
  machine_->SetSpinListener([this](bool) { onSpinStateChanged(); });
  // The base-game strips.
  machine_->ChooseStripsForNextRun();
}

void MainWindow::ApplySkinTitle() {
  const QString title = QString::fromStdString(skins_->Settings().GameTitle);
  setWindowTitle(title);
  menus_->SetGameTitle(title);
}

std::vector<std::string> MainWindow::SkinFolderList() const {
  return SkinFolders(programDir_, QString::fromStdString(skins_->Current().Dir));
}

bool MainWindow::ApplySkin(const std::string& name) {
  if (machine_ && machine_->SpinInProgress()) {
    skins_->MarkCurrent();  // the check mark stays on the skin in use
    return false;
  }
  skins_->Choose(name);
  ApplySkinTitle();
  const SkinSettings& settings = skins_->Settings();
  display_->LoadSkin({programDir_, QString::fromStdString(skins_->Current().Dir),
                      QString::fromStdString(settings.SkinPrefix)});
  audio_->SwitchSkin(skins_->Current().Dir, settings.SkinPrefix);
  return true;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  // The density follows the screen the window is on.
  if (QWindow* handle = windowHandle(); handle != nullptr) {
    connect(handle, &QWindow::screenChanged, display_.get(), &CabinetDisplay::FitToView,
            Qt::UniqueConnection);
  }
  placer_->NoteShown();
  display_->FitToView();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The window manager may change the state too.
  if (event->type() == QEvent::WindowStateChange) placer_->NoteStateChanged();
}

void MainWindow::onMenuCommand(MenuCommand command, bool checked) {
  switch (command) {
    case MenuCommand::NewGame:
      return onNewGame();
    case MenuCommand::OpenGame:
      return onOpenGame();
    case MenuCommand::SaveGame:
      return onSaveGame();
    case MenuCommand::Exit:
      return onExit();
    case MenuCommand::Sound:
      return onSoundToggled();
    case MenuCommand::Music:
      return onMusicToggled();
    case MenuCommand::FullScreen:
      return placer_->SetFullScreen(checked);
    case MenuCommand::ReduceMotion:
      display_->SetReduceMotion(checked);
      RememberReduceMotion(checked);
      return;
    case MenuCommand::LeaveFullScreen:
      return placer_->SetFullScreen(false);
    case MenuCommand::FullScreenMenu:
      return menus_->PopUp(mapToGlobal(QPoint(0, 0)));
    case MenuCommand::Borrow:
      return onBorrow();
    case MenuCommand::Payoffs:
      return onPayoffs();
    case MenuCommand::Statistics:
      return statistics_->ShowWindow();
    case MenuCommand::Sponsor:
      return onSponsor();
    case MenuCommand::Version:
      return onVersion();
    case MenuCommand::Manual:
      return manual_->ShowTopic(kTopicContents);
    case MenuCommand::GamesPage:
      return onGamesPage();
    case MenuCommand::CompanyInfo:
      return manual_->ShowTopic(kTopicCompany);
  }
}

void MainWindow::onStartupTimer() {
  startupTimer_.stop();
  machine_->ReleaseControlsAtStartup();
  accessibility_->Refresh();
}

void MainWindow::onSpinStateChanged() {
  menus_->SetIdle(!machine_->SpinInProgress());
  accessibility_->Refresh();
}

void MainWindow::onKeyPressed(QKeyEvent* event) {
  // Return and Space press the button the keyboard is on (SPIN until Tab has moved).
  if (const auto button = buttonFocus_->ButtonForKey(*event)) {
    return PressCabinetKey(CabinetButtonFocus::KeyOf(*button));
  }
  CabinetKey key = CabinetKey::Other;
  switch (event->key()) {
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
  PressCabinetKey(key);
}

void MainWindow::PressCabinetKey(CabinetKey key) {
  if (key != CabinetKey::S) audio_->WakeForPress();
  machine_->PressKey(key);
  CloseIfPending();
}

void MainWindow::onMousePressed(QMouseEvent* event) {
  if (isFullScreen() && event->button() == Qt::RightButton) {
    menus_->PopUp(event->globalPosition().toPoint());
    return;
  }
  const QPoint at = display_->View()->ToCabinet(event->position());
  const QSize emblem = display_->Painter().EmblemSize();
  const ScreenScale scale(display_->CabinetWidth());
  // A press that will sound wakes a resting device now, so that its first sound is on time.
  for (const CabinetButton button :
       {CabinetButton::Spin, CabinetButton::BetOne, CabinetButton::BetMax}) {
    if (ButtonArea(button, scale).Contains(at.x(), at.y())) audio_->WakeForPress();
  }
  if (machine_->PressAt(at.x(), at.y(), emblem.width(), emblem.height())) {
    onGamesPage();  // the emblem, while the game is idle
  }
  CloseIfPending();
}

void MainWindow::onNewGame() {
  machine_->StartNewGame();
}

void MainWindow::onOpenGame() {
  ShowOpenGameDialog(slotDialogMode_, state_, *savedGames_, messages_,
                     QString::fromStdString(skins_->Settings().GameTitle), manual_->Requester(),
                     this, DialogZoom(GameSlotsDialog::DesignSize()));
  display_->Painter().PaintCabinet();
}

void MainWindow::onSaveGame() {
  ShowSaveGameDialog(slotDialogMode_, state_, *savedGames_, messages_,
                     QString::fromStdString(skins_->Settings().GameTitle), manual_->Requester(),
                     this, DialogZoom(GameSlotsDialog::DesignSize()));
}

void MainWindow::onExit() {
  state_.StopRequested = true;
  close();
}

void MainWindow::onSoundToggled() {
  audio_->ToggleSound();
  if (audio_->SoundOn()) audio_->WakeForPress();
  menus_->Action(MenuCommand::Sound)->setChecked(audio_->SoundOn());
}

void MainWindow::onMusicToggled() {
  audio_->ToggleMusic();
  menus_->Action(MenuCommand::Music)->setChecked(audio_->MusicOn());
}

void MainWindow::onBorrow() {
  const double zoom = DialogZoom(BorrowDialog::DesignSize());
  const DigitDisplay digits = display_->Painter().DigitsAt(zoom * devicePixelRatioF());
  BorrowDialog dialog(state_, messages_, digits, manual_->Requester(), this, zoom);
  dialog.SetBorrowingListener([this](int64_t change) { statistics_->RecordBorrowing(change); });
  dialog.exec();
  display_->Painter().PaintCabinet();
}

void MainWindow::onPayoffs() {
  PayoffChartWindow chart(SkinFolderList(), messages_, manual_->Requester(), this);
  const int32_t bet = BetOnOffer(state_);
  chart.ShowReturn(bet, GameExactFiguresAt(bet).returnRate);
  chart.exec();
}

void MainWindow::onSponsor() {
  ShowSponsorWindow(this,
                    {[this] { return printerLookup_.DefaultPrinterName(); },
                     {},
                     [this] { manual_->ShowTopic(kTopicCompany); },
                     display_->ReduceMotion()},
                    DialogZoom(SponsorWindow::DesignSize()));
}

void MainWindow::onVersion() {
  const QString text = QString::fromStdString(skins_->Settings().GameTitle) +
                       QStringLiteral("\r\n\r\nVersion:  ") +
                       QString::fromUtf8(kVersion.data(), static_cast<qsizetype>(kVersion.size()));
  messages_.ShowInformation(text.toStdString());
  if (machine_->GrantVersionBoxBarRolls()) statistics_->RecordBarRollsStarted();
}

void MainWindow::onGamesPage() {
  OpenGamesPage(messages_, MessageBoxError(this));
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
  display_->StopFlashTimer();
  audioTimers_->Stop();
  placer_->Remember();
  // A write that fails is reported and leaves the old file as it was; the window closes anyway.
  // The statistics share the file: after a failed write of the game they would fail the same way,
  // and the player is told once.
  if (SaveGame(state_, kCurrentGameSlot, "CurrentGame", *savedGames_, messages_))
    statistics_->Save();
  event->accept();
}

void MainWindow::CloseIfPending() {
  if (closePending_ && !machine_->SpinInProgress()) {
    closePending_ = false;
    close();
  }
}

}  // namespace zorvani
