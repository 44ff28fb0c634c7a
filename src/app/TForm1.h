#pragma once
// The main window: owns the game state and the layers, runs the start-up sequence, the timers and
// the menu, and turns raw keys and clicks into the engine's controls.

#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "CabinetPainter.h"
#include "CabinetView.h"
#include "GameState.h"
#include "HelpViewer.h"
#include "QtEventPump.h"
#include "QtMessages.h"
#include "SkinAssets.h"
#include "SlotMachine.h"

namespace zorvani {

class GameAudio;
class IniFile;

struct ProgramIdentity {
  QString ProgramDir;  // with its trailing separator
  QString ProgramName;
  QString GameTitle = QStringLiteral("Zorvani");
  QString SkinPrefix = QStringLiteral("Zorvani");
  QString VersionString = QStringLiteral("6.0");
  QString HelpFile;
  int ScreenWidth = 800;
  int ScreenHeight = 600;
  int CabinetWidth = 800;  // the width the cabinet is scaled for
};

class TForm1 : public QMainWindow {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  GameState& State() { return state_; }
  SlotMachine& Machine() { return *machine_; }
  const CabinetPainter& Painter() const { return *painter_; }
  const ProgramIdentity& Identity() const { return identity_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void BuildMenus();
  void Timer1Timer();
  void FormKeyDown(QKeyEvent* event);
  void FormMouseDown(QMouseEvent* event);
  void NewGame1Click();
  void Exit1Click();
  void Version1Click();
  void RefreshMenus();
  void CloseIfPending();
  HelpRequest ShowHelpTopic();
  void KestrelworksHomepage1Click();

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

  QTimer Timer1, Timer3, Timer4;
  QAction* NewGame1 = nullptr;
  QAction* OpenGame1 = nullptr;
  QAction* SaveGame1 = nullptr;
  QAction* Borrow1 = nullptr;
  QAction* Sound1 = nullptr;
  QAction* Music1 = nullptr;
  QAction* MoonbrookSlotsManual1 = nullptr;  // the manual, captioned with the game's title
  HelpViewer* help_ = nullptr;
  bool closePending_ = false;
  int SlotDialogMode = 0;
};

}  // namespace zorvani
