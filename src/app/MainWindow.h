#pragma once
// The main window: builds the game's parts and wires them together (the cabinet's display, the
// sounds, the machine, the menus, the window's placement, the skins, the statistics, the sharp
// pictures), answers the menus' commands and turns raw keys and clicks into the engine's controls.

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "CabinetDisplay.h"
#include "DefaultPrinter.h"
#include "GameState.h"
#include "IniFile.h"
#include "MainMenus.h"
#include "ProgramPaths.h"
#include "ManualWindowOpener.h"
#include "QtEventPump.h"
#include "QtMessages.h"
#include "SharpArtRequester.h"
#include "SkinChooser.h"
#include "SlotMachine.h"
#include "StatisticsKeeper.h"
#include "WindowPlacer.h"

namespace zorvani {

class AudioTimers;
class CabinetAccessibility;
class CabinetButtonFocus;
class GameAudio;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  GameState& State() { return state_; }
  SlotMachine& Machine() { return *machine_; }
  const CabinetPainter& Painter() const { return display_->Painter(); }
  CabinetPainter& Painter() { return display_->Painter(); }
  const SkinAssets& Assets() const { return display_->Assets(); }
  CabinetView* View() const { return display_->View(); }
  const GameAudio& Audio() const { return *audio_; }
  const SkinChooser& Skins() const { return *skins_; }
  const SkinEntry& CurrentSkin() const { return skins_->Current(); }
  QMenu* SkinMenu() const { return skins_->Menu(); }
  const PlayStatistics& Statistics() const { return statistics_->Statistics(); }
  // The statistics window once it has been opened.
  StatisticsPanel* StatisticsView() const { return statistics_->Window(); }
  // How much a dialog designed `designSize` large grows over the cabinet as drawn now.
  double DialogZoom(QSize designSize) const { return display_->DialogZoom(designSize); }

  // Changes to the skin whose folder is called `name` (empty: the built-in skin) at once:
  // pictures, title, sounds, music and payoff chart, and remembers it for the next start.
  // Refused (false) while a spin is in progress.
  bool ApplySkin(const std::string& name);
  // Full screen (F11, Options > Full Screen) or back (F11, Esc).
  void SetFullScreen(bool on) { placer_->SetFullScreen(on); }
  // Called once the cabinet has been painted with its built-in pictures rendered at its size
  // (after each arrival of such pictures); for start-up measurements and tests.
  void SetSharpArtListener(std::function<void()> listener) {
    sharpArt_->SetShownListener(std::move(listener));
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private slots:
  void onMenuCommand(zorvani::MenuCommand command, bool checked);
  void onStartupTimer();
  void onSpinStateChanged();
  void onKeyPressed(QKeyEvent* event);
  void onMousePressed(QMouseEvent* event);
  void onNewGame();
  void onOpenGame();
  void onSaveGame();
  void onExit();
  void onSoundToggled();
  void onMusicToggled();
  void onBorrow();
  void onPayoffs();
  void onSponsor();
  void onVersion();
  void onGamesPage();

 private:
  void SetUpGame(const ProgramPaths& paths);
  void SetUpSounds(const std::string& programDir);
  void SetUpMachine();
  void ApplySkinTitle();
  std::vector<std::string> SkinFolderList() const;
  void CloseIfPending();
  // A cabinet control by its key: the one path of keys, clicks' keyboard twins and assistive
  // presses.
  void PressCabinetKey(CabinetKey key);

  GameState state_;
  QtMessages messages_;
  QtEventPump pump_;
  QString programDir_;  // with its trailing separator
  std::unique_ptr<IniFile> savedGames_;
  std::unique_ptr<CabinetDisplay> display_;
  // After the display, which the worker's pictures go to: it goes first.
  std::unique_ptr<SharpArtRequester> sharpArt_;
  std::unique_ptr<GameAudio> audio_;
  AudioTimers* audioTimers_ = nullptr;
  // Between the display, whose painter it draws through, and the machine, which draws through it.
  std::unique_ptr<CabinetAccessibility> accessibility_;
  CabinetButtonFocus* buttonFocus_ = nullptr;
  std::unique_ptr<SlotMachine> machine_;
  QTimer startupTimer_;
  WindowPlacer* placer_ = nullptr;
  MainMenus* menus_ = nullptr;
  SkinChooser* skins_ = nullptr;
  std::unique_ptr<StatisticsKeeper> statistics_;
  std::unique_ptr<ManualWindowOpener> manual_;
  // One for the program's life, so that a print service that hangs is asked once, not at every
  // opening of the sponsor window.
  DefaultPrinterLookup printerLookup_;
  int slotDialogMode_ = 0;
  bool closePending_ = false;
};

}  // namespace zorvani
