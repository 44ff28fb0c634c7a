#pragma once
// The main window's menu bar, described in one table (MainMenus.cpp): its menus, captions, keys
// and check marks in their order. Each command reaches the window as `triggered`; the window
// decides what it does.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <map>
#include <vector>

namespace zorvani {

enum class MenuCommand {
  NewGame,
  OpenGame,
  SaveGame,
  Exit,
  Sound,
  Music,
  FullScreen,
  ReduceMotion,
  LeaveFullScreen,
  FullScreenMenu,
  Borrow,
  Payoffs,
  Statistics,
  Sponsor,
  Version,
  Manual,
  GamesPage,
  CompanyInfo,
};

class MainMenus : public QObject {
  Q_OBJECT

 public:
  explicit MainMenus(QMainWindow& window);

  QAction* Action(MenuCommand command) const { return actions_.at(command); }
  // Options, whose last entry a caller may add (the Skin sub-menu).
  QMenu* OptionsMenu() const { return options_; }

  // The commands that replace the game in play wait until a spin has ended; `action` is one more.
  void AddWaitingForSpin(QAction* action);
  void SetIdle(bool idle);
  // The full-screen entries follow the window's state.
  void ShowFullScreen(bool on);
  // The manual's entry is captioned with the game's title.
  void SetGameTitle(const QString& title);
  // Greyed entries of `menu` drawn legibly on its background.
  static void KeepGreyedLegible(QMenu* menu);
  // The menu bar's menus as a pop-up at `at` (in full screen, where the bar is hidden).
  void PopUp(QPoint at);

 signals:
  void triggered(zorvani::MenuCommand command, bool checked);

 private:
  QMainWindow& window_;
  QMenu* options_ = nullptr;
  std::map<MenuCommand, QAction*> actions_;
  std::vector<QAction*> waitingForSpin_;
};

}  // namespace zorvani
