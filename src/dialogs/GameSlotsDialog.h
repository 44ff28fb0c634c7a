#pragma once
// The game slot dialog: eight saved games side by side, one of which the player saves the game in
// progress into ("&Save Game") or makes the game in progress ("&Open Game").
//
// While the dialog is open the game in progress is parked in the "CurrentGame" section of the
// saved-game file, and whichever way the dialog closes, the live game is read back from there.
// The slots are listed from a scratch record, so the main window behind keeps showing the game
// in progress.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "GameState.h"
#include "IniFile.h"
#include "Messages.h"

class QAbstractButton;
class QInputDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvani {

// The values of the main window's `slotDialogMode_`.
inline constexpr int kSlotDialogOpen = 0;
inline constexpr int kSlotDialogSave = 1;

// The help topic of the dialog.
inline constexpr int kSlotDialogHelpContext = 41008;

class GameSlotsDialog : public QDialog {
 public:
  // Parks the game in progress and lists the slots. When the parking write is refused (the player
  // has been told), nothing is listed and the dialog closes as soon as it is run, touching
  // nothing of the live game; Parked() tells.
  GameSlotsDialog(GameState& game, const IniFile& savedGames, Messages& messages,
                  int slotDialogMode, const QString& gameTitle,
                  std::function<void(int)> showHelpTopic, QWidget* parent = nullptr,
                  double zoom = 1.0);

  // The dialog's client size at zoom 1; `zoom` (see DialogZoom.h) enlarges the whole dialog.
  static QSize DesignSize();
  double Zoom() const { return zoom_; }

  bool Parked() const { return parked_; }

  int exec() override;
  void done(int result) override;

  // Asks the player for a slot's name, the edit field pre-filled; nothing when cancelled.
  // Defaults to the input box "Name for this saved game?"; tests answer in its place.
  std::function<std::optional<QString>(const QString& prefill)> askName;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct SlotPanel {
    QFrame* Panel = nullptr;
    QLineEdit* Name = nullptr;
    QLabel* Game = nullptr;
    QLabel* Date = nullptr;
    QLabel* Credits = nullptr;
    QLabel* Borrowed = nullptr;
    QPushButton* Ok = nullptr;
  };

  void BuildLayout(const QString& gameTitle);
  void BuildSlots(const QString& gameTitle);
  void onSlotChosen(QAbstractButton* button);
  void onHelpClicked();
  void StoreNamesOnClose();
  // LoadGame of the CurrentGame slot, falling back on the game parked in memory when the file has
  // lost the "CurrentGame" section since it was written.
  void ReadBackGameInProgress();
  std::optional<QString> AskNameWithInputBox(const QString& prefill);

  GameState& game_;
  const IniFile& savedGames_;
  Messages& messages_;
  int slotDialogMode_;
  std::function<void(int)> showHelpTopic_;
  double zoom_ = 1.0;

  bool parked_ = false;
  bool closed_ = false;
  GameState parkedGame_;  // what "CurrentGame" was last written with

  std::array<SlotPanel, 8> panels_;
  QPushButton* helpButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QFrame* frame_ = nullptr;
};

// The main window's menu handlers: each sets `slotDialogMode`, creates the dialog, runs it
// modally and destroys it, and returns the dialog's result (QDialog::Accepted after a slot's OK
// button). After ShowOpenGameDialog the caller repaints the main window, whatever the result.
int ShowSaveGameDialog(int& slotDialogMode, GameState& game, const IniFile& savedGames,
                       Messages& messages, const QString& gameTitle,
                       std::function<void(int)> showHelpTopic, QWidget* parent = nullptr,
                       double zoom = 1.0);
int ShowOpenGameDialog(int& slotDialogMode, GameState& game, const IniFile& savedGames,
                       Messages& messages, const QString& gameTitle,
                       std::function<void(int)> showHelpTopic, QWidget* parent = nullptr,
                       double zoom = 1.0);

// The input box "Name for this saved game?", its edit field pre-filled with `prefill` and holding
// at most the 30 characters of a game's name, wide enough to show them; zoomed as the slot dialog
// it opens over.
std::unique_ptr<QInputDialog> NewNameInputBox(QWidget* parent, const QString& prefill,
                                              double zoom = 1.0);

// Creates, runs and destroys the dialog in the given mode; the dialog's result.
int RunSlotDialog(int slotDialogMode, GameState& game, const IniFile& savedGames,
                  Messages& messages, const QString& gameTitle,
                  std::function<void(int)> showHelpTopic, QWidget* parent = nullptr,
                  double zoom = 1.0);

}  // namespace zorvani
