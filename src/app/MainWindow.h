#pragma once
// The main window: owns the game state and the layers, runs the start-up sequence, the timers and
// the menu, and turns raw keys and clicks into the engine's controls.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>

#include "AppInfo.h"
#include "ArtWorker.h"
#include "CabinetPainter.h"
#include "CabinetView.h"
#include "DefaultPrinter.h"
#include "GameState.h"
#include "HelpViewer.h"
#include "PlayStatistics.h"
#include "QtEventPump.h"
#include "QtMessages.h"
#include "SkinAssets.h"
#include "SkinCatalog.h"
#include "SlotMachine.h"
#include "WindowPlacement.h"

namespace zorvani {

class GameAudio;
class IniFile;
class StatisticsWindow;

struct ProgramIdentity {
  QString ProgramDir;  // with its trailing separator
  QString ProgramName;
  QString GameTitle = QStringLiteral("Zorvani");
  QString SkinPrefix = QStringLiteral("Zorvani");
  QString VersionString =
      QString::fromUtf8(kVersion.data(), static_cast<qsizetype>(kVersion.size()));
  QString HelpFile;
  int ScreenWidth = 800;
  int ScreenHeight = 600;
  int CabinetWidth = 800;  // the width the cabinet is drawn at, in device pixels
};

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  GameState& State() { return state_; }
  SlotMachine& Machine() { return *machine_; }
  const CabinetPainter& Painter() const { return *painter_; }
  const ProgramIdentity& Identity() const { return identity_; }
  const SkinAssets& Assets() const { return *assets_; }
  const GameAudio& Audio() const { return *audio_; }

  // Changes to the skin whose folder is called `name` (empty: the built-in skin) at once:
  // pictures, title, sounds, music and payoff chart, and remembers it for the next start.
  // Refused (false) while a spin is in progress.
  bool ApplySkin(const std::string& name);
  const SkinEntry& CurrentSkin() const { return skin_; }
  QMenu* SkinMenu() const { return skinMenu_; }
  const PlayStatistics& Statistics() const { return statistics_; }
  StatisticsWindow* StatisticsView() const { return statisticsWindow_; }
  CabinetView* View() const { return view_; }
  // How much a dialog designed `designSize` large grows over the cabinet as drawn now: with the
  // cabinet's width in the window system's pixels, and no larger than the screen allows.
  double DialogZoom(QSize designSize) const;
  // Full screen (F11, Options > Full Screen) or back (F11, Esc): no menu bar then, the cabinet
  // as large as the screen allows.
  void SetFullScreen(bool on);
  // Called once the cabinet has been painted with its built-in pictures rendered at its size
  // (after each arrival of such pictures); for start-up measurements and tests.
  void SetSharpArtListener(std::function<void()> listener) {
    sharpArtListener_ = std::move(listener);
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetUpGame();
  void BuildMenus();
  void ShowFullScreenMenu(QPoint at);  // the menu bar's menus as a pop-up at `at`
  void onStartupTimer();
  void onKeyPressed(QKeyEvent* event);
  void onMousePressed(QMouseEvent* event);
  void onNewGame();
  void onExit();
  void onVersion();
  void RefreshMenus();
  void CloseIfPending();
  HelpRequest ShowHelpTopic();
  void openGamesPage();
  // Size and place (MainWindowSize.cpp).
  void PlanWindow();
  void PlaceWindow();
  void PlaceAt(const Placement& placement);
  Placement CurrentPlacement() const { return {pos(), size()}; }
  // The one path that makes the pictures for a size: start-up, every change of size or density,
  // and a new skin. `density`: device pixels per window-system pixel.
  void PrepareCabinet(int cabinetWidth, qreal density);
  void FitCabinetToView();
  void CheckFrameFits();
  void RememberPlacement();
  // Skins (SkinMenu.cpp).
  void BuildSkinMenu(QMenu* options);
  void ListSkins();
  void MarkCurrentSkin();
  void openPlayerSkinFolder();
  void ChooseStartupSkin();
  void ApplySkinIdentity();
  // The built-in pictures rendered at the cabinet's size (MainSharpArt.cpp).
  void SetUpSharpArt();
  void RequestSharpArt();
  void OnSharpArt(std::shared_ptr<const RenderedArt> art);
  void OnViewPainted();
  // Statistics (MainStatistics.cpp).
  void SetUpStatistics();
  void ShowStatisticsWindow();
  void RecordBorrowing(int32_t borrowedBefore);
  void SaveStatistics();

  GameState state_;
  ProgramIdentity identity_;
  QtMessages messages_;
  QtEventPump pump_;
  std::unique_ptr<SkinAssets> assets_;
  std::unique_ptr<CabinetPainter> painter_;
  std::unique_ptr<GameAudio> audio_;
  std::unique_ptr<IniFile> savedGames_;
  std::unique_ptr<SlotMachine> machine_;
  CabinetView* view_ = nullptr;

  QTimer startupTimer_, flashTimer_, musicTimer_;
  QTimer audioRestTimer_;  // a while after the last sound: the audio device may rest
  QAction* newGameAction_ = nullptr;
  QAction* openGameAction_ = nullptr;
  QAction* saveGameAction_ = nullptr;
  QAction* borrowAction_ = nullptr;
  QAction* soundAction_ = nullptr;
  QAction* musicAction_ = nullptr;
  QAction* manualAction_ = nullptr;  // the manual, captioned with the game's title
  QAction* fullScreenAction_ = nullptr;
  QAction* leaveFullScreenAction_ = nullptr;
  QAction* fullScreenMenuAction_ = nullptr;  // F10: the menu bar's menus as a pop-up
  Placement planned_;           // where the window opens
  Placement beforeFullScreen_;  // and where it goes back to from full screen
  bool startFullScreen_ = false, startMaximized_ = false, rememberedPlace_ = false;
  QTimer frameCheckTimer_;  // until the window manager has told the frame's size
  int frameChecksLeft_ = 0;
  bool watchingScreen_ = false;
  HelpViewer* help_ = nullptr;
  SkinEntry skin_;
  QMenu* skinMenu_ = nullptr;
  // One for the program's life, so that a print service that hangs is asked once, not at every
  // opening of the sponsor window.
  DefaultPrinterLookup printerLookup_;
  bool closePending_ = false;
  // Rendering waits for the first frame, which shows the 800-wide pictures stretched.
  std::unique_ptr<ArtWorker> artWorker_;
  bool firstFramePainted_ = false;
  bool sharpArtPending_ = false;  // arrived, not yet painted
  QTimer sharpArtTimer_;          // asks for them once the cabinet's size has settled
  std::function<void()> sharpArtListener_;
  PlayStatistics statistics_;
  StatisticsWindow* statisticsWindow_ = nullptr;
  int slotDialogMode_ = 0;
};

}  // namespace zorvani
