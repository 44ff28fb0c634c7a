/*
 * Tests the save and open game-slot dialog against a real ini file. The fixture writes slots 3 and
 * 6 and the "CurrentGame" section, then sets a live game whose unsaved fields carry marker values.
 * Each test shows the dialog, drives it with clicks and keys, and reads the sections back to check
 * which of slot, "CurrentGame" and live game changed. The name prompt is replaced by a lambda that
 * returns `answer_` and records each pre-fill. Help requests are recorded as topic numbers, and
 * refused writes are checked through the lines the fake message sink logs.
 */
#include "GameSlotsDialog.h"
#include "PlayedGame.h"

#include <gtest/gtest.h>

#include <limits>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../files/Unprivileged.h"
#include "../storage/StorageFixture.h"
#include "CallLog.h"
#include "FakeMessages.h"
#include "SavedFields.h"
#include "SavedGames.h"
#include "ZoomedLayoutCheck.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;

const QString kTitle = QStringLiteral("Zorvani Gold");
// The player is told the file and the system's reason.
std::string Refusal(const std::string& reason) {
  // Builds the exact line the fake sink records; for example, "Is a directory" gives the header, a
  // blank line, then "Is a directory." with a closing full stop added.
  return "Message Unable to write to zorvani.ini\n\n" + reason + ".";
}

// Credits big enough that a thousands separator would show.
GameState PlayedGame(int32_t offset) {
  // The offset is added to the credits, so each game below differs from the others in its numbers;
  // slot 3's offset of 100 shows as 1234667 credits.
  return fakes::PlayedGame(offset, 1234567);
}

// Holds only the fields listed in kSavedNumbers, read through their member pointers.
std::array<int32_t, kSavedNumbers.size()> Numbers(const GameState& game) {
  // Comparing whole arrays lets one EXPECT_EQ check a game; the name, date, bet and reel stops are
  // not in the list, so tests check those separately.
  std::array<int32_t, kSavedNumbers.size()> numbers{};
  for (std::size_t i = 0; i < kSavedNumbers.size(); ++i) numbers[i] = game.*kSavedNumbers[i].Field;
  return numbers;
}

// The saved games the tests start from: slots 3 and 6 were saved, the others never were, and
// "CurrentGame" holds what the program read at start-up, before the game in progress played on.
const GameState kSlot3 = PlayedGame(100);
// Distinct offsets keep the four games apart, so a comparison can tell which one was loaded or
// written.
const GameState kSlot6 = PlayedGame(500);
const GameState kStartUpGame = PlayedGame(900);
const GameState kGameInProgress = PlayedGame(0);

class GameSlotsDialogTest : public testing::StorageFixture {
 protected:
  GameSlotsDialogTest() {
    // Seeds before live_ is set, because SaveGame takes its game by reference and is given copies
    // here, never live_.
    Seed();
    live_ = kGameInProgress;
    live_.GameName = "CurrentGame";
    live_.GameDate = "07/08/09";
    live_.Bet = 24;  // the spin on the table is no saved field: the dialog never touches it
    live_.ReelStop[4] = 17;
  }

  fs::path FilePath() const { return config_ / "zorvani.ini"; }

  void Seed() {
    // remove_all also clears a directory that the refusal tests leave at the file's path; tests
    // that write call Seed again so no case sees an earlier case's writes.
    fs::remove_all(FilePath());
    GameState game = kSlot3;
    // Section index 2 is the panel named "Name3", and index 5 is "Name6"; ReadSection uses the
    // same zero-based index.
    ASSERT_TRUE(SaveGame(game, 2, "Tuesday", file_, messages_, "01/02/03"));
    game = kSlot6;
    ASSERT_TRUE(SaveGame(game, 5, "Rainy day", file_, messages_, "04/05/06"));
    game = kStartUpGame;
    ASSERT_TRUE(SaveGame(game, kCurrentGameSlot, "", file_, messages_, "07/08/09"));
  }

  GameState ReadSection(int slot) {
    GameState game;
    // Today's date is passed in because a slot that was never saved is shown with today's date
    // rather than a stored one.
    LoadGame(game, slot, file_, today_);
    return game;
  }

  // The dialog, shown (not modally) so that its widgets take clicks and keys. The input box is
  // answered with `answer_` and every pre-fill recorded.
  std::unique_ptr<GameSlotsDialog> Show(int mode) {
    auto dialog = std::make_unique<GameSlotsDialog>(
        live_, file_, messages_, mode, kTitle, [this](int topic) { helpTopics_.push_back(topic); });
    dialog->askName = [this](const QString& prefill) {
      prefills_.push_back(prefill);
      // An empty `answer_` stands for a cancelled input box.
      return answer_;
    };
    dialog->show();
    return dialog;
  }

  template <typename W>
  static W* Find(const GameSlotsDialog& dialog, const char* name) {
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT, because ASSERT cannot return a value; callers that dereference
    // check for null themselves.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QString Text(const GameSlotsDialog& dialog, const char* name) {
    const QLabel* label = Find<QLabel>(dialog, name);
    return label != nullptr ? label->text() : QString();
  }
  static void Click(const GameSlotsDialog& dialog, const char* button) {
    // A missing button has already failed in Find, so the click is skipped instead of crashing.
    if (QPushButton* found = Find<QPushButton>(dialog, button)) {
      QTest::mouseClick(found, Qt::LeftButton);
    }
  }

  void ExpectLiveIsGameInProgress(const char* context) {
    // Checks everything but the date, since a refused parking keeps the old date while a refused
    // slot write after parking carries today's.
    SCOPED_TRACE(context);
    EXPECT_EQ(Numbers(live_), Numbers(kGameInProgress));
    EXPECT_EQ(live_.GameName, "CurrentGame");
    EXPECT_EQ(live_.Bet, 24);
    EXPECT_EQ(live_.ReelStop[4], 17);
  }

  IniFile file_{"zorvani.ini"};
  fakes::CallLog log_;
  fakes::FakeMessages messages_{log_};
  GameState live_;
  // Computed once, so every comparison within a test uses the same day.
  const std::string today_ = TodayGameDate();
  std::optional<QString> answer_;
  std::vector<QString> prefills_;
  std::vector<int> helpTopics_;
};

enum class Action { ChooseSlot3, CancelButton, CloseBox, Escape };
// SeededSlot3 and Slot3Game have the same numbers; they differ only in which date and name the
// expectations take.
enum class Holds { SeededSlot3, GameInProgress, Slot3Game };

TEST_F(GameSlotsDialogTest, EachUseLeavesSlotCurrentGameAndLiveGameAsTheTableSays) {
  struct Case {
    const char* name;
    int mode;
    Action action;
    std::optional<QString> answer;
    Holds slot3After;
    std::string slot3NameAfter;
    Holds currentAfter;  // and the live game, which is always read back from it
    int result;
  };
  const std::optional<QString> none;
  const Case cases[] = {
      {"save, name confirmed", kSlotDialogSave, Action::ChooseSlot3, QStringLiteral("Sunday best"),
       Holds::GameInProgress, "Sunday best", Holds::GameInProgress, QDialog::Accepted},
      {"save, input cancelled", kSlotDialogSave, Action::ChooseSlot3, none, Holds::SeededSlot3,
       "Tuesday", Holds::GameInProgress, QDialog::Accepted},
      {"open", kSlotDialogOpen, Action::ChooseSlot3, none, Holds::SeededSlot3, "Tuesday",
       Holds::Slot3Game, QDialog::Accepted},
      {"save, Cancel", kSlotDialogSave, Action::CancelButton, none, Holds::SeededSlot3, "Tuesday",
       Holds::GameInProgress, QDialog::Rejected},
      {"open, Cancel", kSlotDialogOpen, Action::CancelButton, none, Holds::SeededSlot3, "Tuesday",
       Holds::GameInProgress, QDialog::Rejected},
      {"save, close box", kSlotDialogSave, Action::CloseBox, none, Holds::SeededSlot3, "Tuesday",
       Holds::GameInProgress, QDialog::Rejected},
      {"open, close box", kSlotDialogOpen, Action::CloseBox, none, Holds::SeededSlot3, "Tuesday",
       Holds::GameInProgress, QDialog::Rejected},
      {"save, Escape", kSlotDialogSave, Action::Escape, none, Holds::SeededSlot3, "Tuesday",
       Holds::GameInProgress, QDialog::Rejected},
      {"open, Escape", kSlotDialogOpen, Action::Escape, none, Holds::SeededSlot3, "Tuesday",
       Holds::GameInProgress, QDialog::Rejected},
  };
  // GameInProgress maps to its own numbers; both slot-3 values map to kSlot3.
  const auto numbersOf = [](Holds holds) {
    return Numbers(holds == Holds::GameInProgress ? kGameInProgress : kSlot3);
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reseeded on every pass, so a case that wrote slot 3 leaves nothing for the next one.
    Seed();
    // The copy restores live_ at the end of the pass, since open cases replace its numbers.
    GameState before = live_;
    answer_ = c.answer;
    prefills_.clear();

    auto dialog = Show(c.mode);
    switch (c.action) {
      case Action::ChooseSlot3:
        Click(*dialog, "okButton3");
        break;
      case Action::CancelButton:
        Click(*dialog, "cancelButton");
        break;
      case Action::CloseBox:
        dialog->close();
        break;
      case Action::Escape:
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        break;
    }

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), c.result);
    // The name prompt appears only when a slot is chosen in save mode; cancel, close and Escape
    // never reach it.
    const bool asked = c.mode == kSlotDialogSave && c.action == Action::ChooseSlot3;
    EXPECT_EQ(prefills_.size(), asked ? 1u : 0u);

    const GameState slot3 = ReadSection(2);
    EXPECT_EQ(Numbers(slot3), numbersOf(c.slot3After));
    EXPECT_EQ(slot3.GameName, c.slot3NameAfter);
    // A slot that was written takes today's date; otherwise the seeded date stays.
    EXPECT_EQ(slot3.GameDate, c.slot3After == Holds::SeededSlot3 ? "01/02/03" : today_);

    const GameState current = ReadSection(kCurrentGameSlot);
    EXPECT_EQ(Numbers(current), numbersOf(c.currentAfter));
    // Even after an open, "CurrentGame" keeps its own name, and every case stamps today's date
    // over the date set in the constructor.
    EXPECT_EQ(current.GameName, "CurrentGame");
    EXPECT_EQ(current.GameDate, today_);

    EXPECT_EQ(Numbers(live_), numbersOf(c.currentAfter));
    EXPECT_EQ(live_.GameName, "CurrentGame");
    EXPECT_EQ(live_.GameDate, today_);
    EXPECT_EQ(live_.Bet, 24);
    // Opening a slot replaces the saved numbers but not the reel stops of the spin in progress.
    EXPECT_EQ(live_.ReelStop, before.ReelStop);

    // The slots not chosen are left as they were.
    const GameState slot6 = ReadSection(5);
    EXPECT_EQ(Numbers(slot6), Numbers(kSlot6));
    EXPECT_EQ(slot6.GameName, "Rainy day");
    // Listing an unsaved slot must not create its section.
    EXPECT_FALSE(file_.SectionExists("GameNo1"));
    EXPECT_TRUE(log_.Lines().empty());

    // Restored so that the next case starts from the same live game.
    live_ = before;
  }
}

TEST_F(GameSlotsDialogTest, PanelsListEverySlotWhileTheLiveGameStaysTheGameInProgress) {
  auto dialog = Show(kSlotDialogOpen);

  struct Panel {
    const char* name;
    const char* game;
    const char* date;
    const char* credits;
    const char* borrowed;
    std::string expectedName;
    std::string expectedDate;
    GameState expected;
  };
  const Panel panels[] = {
      {"Name3", "Game3", "date3", "credits3", "borrowed3", "Tuesday", "01/02/03", kSlot3},
      {"Name6", "Game6", "date6", "credits6", "borrowed6", "Rainy day", "04/05/06", kSlot6},
      {"Name1", "Game1", "date1", "credits1", "borrowed1", "GameNo1", today_, GameState{}},
      {"Name8", "Game8", "date8", "credits8", "borrowed8", "GameNo8", today_, GameState{}},
  };
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.name);
    const QLineEdit* name = Find<QLineEdit>(*dialog, p.name);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), p.expectedName);
    EXPECT_EQ(Text(*dialog, p.game), kTitle);
    EXPECT_EQ(Text(*dialog, p.date).toStdString(), p.expectedDate);
    // Only unsaved slots have a "GameNo" name here, so the prefix picks the default amounts.
    const bool fresh = p.expectedName.starts_with("GameNo");
    EXPECT_EQ(Text(*dialog, p.credits),
              fresh ? QStringLiteral("1000 Credits")
                    : QString::number(p.expected.Credits) + QStringLiteral(" Credits"));
    EXPECT_EQ(Text(*dialog, p.borrowed),
              fresh ? QStringLiteral("1000 Borrowed")
                    : QString::number(p.expected.Borrowed) + QStringLiteral(" Borrowed"));
  }
  // 1234567 plus slot 3's offset of 100; no thousands separator appears.
  EXPECT_EQ(Text(*dialog, "credits3"), QStringLiteral("1234667 Credits"));

  // The game in progress is parked in the file, and the record the main window paints from
  // still holds it while the slots are listed.
  EXPECT_EQ(Numbers(ReadSection(kCurrentGameSlot)), Numbers(kGameInProgress));
  // The dialog parks the game on opening, so both the file and live_ hold the game in progress
  // until a slot is chosen.
  EXPECT_EQ(Numbers(live_), Numbers(kGameInProgress));
  dialog->reject();
}

TEST_F(GameSlotsDialogTest, EditedNameBoxPrefillsTheInputBoxOnlyWhenSaving) {
  {
    SCOPED_TRACE("save");
    answer_ = QStringLiteral("Typed in the box");
    auto dialog = Show(kSlotDialogSave);
    // In save mode the text typed into a panel's name box becomes the prompt's pre-fill, but the
    // name written is the prompt's answer.
    QLineEdit* name = Find<QLineEdit>(*dialog, "Name3");
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Lucky streak"));
    Click(*dialog, "okButton3");
    EXPECT_EQ(prefills_, std::vector<QString>{QStringLiteral("Lucky streak")});
    EXPECT_EQ(ReadSection(2).GameName, "Typed in the box");
  }
  {
    SCOPED_TRACE("open");
    // Reseeded, because the save above overwrote slot 3.
    Seed();
    prefills_.clear();
    auto dialog = Show(kSlotDialogOpen);
    QLineEdit* name = Find<QLineEdit>(*dialog, "Name6");
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Renamed"));
    Click(*dialog, "okButton6");
    // Opening never prompts and never writes the edited name back; live_ takes slot 6's numbers
    // but keeps the name "CurrentGame".
    EXPECT_TRUE(prefills_.empty());
    EXPECT_EQ(ReadSection(5).GameName, "Rainy day");
    EXPECT_EQ(Numbers(live_), Numbers(kSlot6));
    EXPECT_EQ(live_.GameName, "CurrentGame");
  }
}

TEST_F(GameSlotsDialogTest, ReturnInANameBoxChoosesThatBoxsSlotOnly) {
  auto dialog = Show(kSlotDialogOpen);
  QLineEdit* name = Find<QLineEdit>(*dialog, "Name6");
  ASSERT_NE(name, nullptr);
  // Return in Name6 accepts the dialog with slot 6 only: both live_ and the parked section end up
  // with slot 6's numbers.
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Numbers(live_), Numbers(kSlot6));
  EXPECT_EQ(Numbers(ReadSection(kCurrentGameSlot)), Numbers(kSlot6));
}

TEST_F(GameSlotsDialogTest, ReopeningAfterOpenShowsTheOpenedGame) {
  auto first = Show(kSlotDialogOpen);
  Click(*first, "okButton6");
  ASSERT_EQ(Numbers(live_), Numbers(kSlot6));

  // The second dialog parks the game that the first one opened, so panel 6 shows slot 6's amounts
  // and cancelling keeps slot 6 live.
  auto second = Show(kSlotDialogSave);
  EXPECT_EQ(Text(*second, "credits6"),
            QString::number(kSlot6.Credits) + QStringLiteral(" Credits"));
  EXPECT_EQ(Text(*second, "borrowed6"),
            QString::number(kSlot6.Borrowed) + QStringLiteral(" Borrowed"));
  Click(*second, "cancelButton");
  EXPECT_EQ(Numbers(live_), Numbers(kSlot6));
  EXPECT_EQ(Numbers(ReadSection(kCurrentGameSlot)), Numbers(kSlot6));
}

TEST_F(GameSlotsDialogTest, GameIsReadBackOnlyOnceWhicheverWaysTheDialogIsClosed) {
  auto dialog = Show(kSlotDialogOpen);
  Click(*dialog, "okButton3");
  ASSERT_EQ(Numbers(live_), Numbers(kSlot3));

  // Someone writes "CurrentGame" after the dialog has closed; closing it again reads nothing.
  GameState other = PlayedGame(7000);
  ASSERT_TRUE(SaveGame(other, kCurrentGameSlot, "", file_, messages_, today_));
  dialog->close();
  // reject() sets the result code to Rejected, but live_ keeps slot 3's numbers, and the click on
  // a hidden dialog loads nothing.
  dialog->reject();
  Click(*dialog, "okButton6");
  EXPECT_EQ(Numbers(live_), Numbers(kSlot3));
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(GameSlotsDialogTest, RefusedParkingTellsThePlayerOnceAndLeavesTheGameAlone) {
  fs::remove(FilePath());
  // A directory at the file's path makes every write fail with the system's "Is a directory"
  // reason.
  fs::create_directory(FilePath());  // no file can be written by that name
  for (int mode : {kSlotDialogSave, kSlotDialogOpen}) {
    SCOPED_TRACE(mode);
    log_.Clear();
    const GameState before = live_;
    // Starts at -1, so the check below shows that the call sets the mode.
    int chosenMode = -1;
    // No timer answers the dialog here; the call is expected to return Rejected with exactly one
    // refusal logged.
    const int result =
        mode == kSlotDialogSave
            ? ShowSaveGameDialog(chosenMode, live_, file_, messages_, kTitle, {}, nullptr)
            : ShowOpenGameDialog(chosenMode, live_, file_, messages_, kTitle, {}, nullptr);
    EXPECT_EQ(chosenMode, mode);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{Refusal("Is a directory")});
    ExpectLiveIsGameInProgress("after refused parking");
    // The parking was refused, so not even the date of the live game changes.
    EXPECT_EQ(live_.GameDate, before.GameDate);
  }
}

TEST_F(GameSlotsDialogTest, RefusedWriteOfAChosenSlotStillClosesWithTheGameInProgress) {
  struct Case {
    const char* name;
    int mode;
  };
  for (const Case& c :
       {Case{"save into slot 3", kSlotDialogSave}, Case{"open slot 3", kSlotDialogOpen}}) {
    SCOPED_TRACE(c.name);
    Seed();
    log_.Clear();
    answer_ = QStringLiteral("Never written");
    auto dialog = Show(c.mode);
    // The file turns unwritable (and unreadable) after the game was parked.
    fs::remove(FilePath());
    // The directory is made after Show has parked the game, so only the write of the chosen slot
    // fails.
    fs::create_directory(FilePath());

    Click(*dialog, "okButton3");
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{Refusal("Is a directory")});
    EXPECT_FALSE(dialog->isVisible());
    // The dialog still closes as Accepted, but live_ holds the game in progress again, now with
    // today's date.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ExpectLiveIsGameInProgress(c.name);
    EXPECT_EQ(live_.GameDate, today_);
    fs::remove_all(FilePath());
  }
}

TEST_F(GameSlotsDialogTest, OpenWhoseCurrentGameWriteIsRefusedKeepsTheGameInProgress) {
  auto dialog = Show(kSlotDialogOpen);
  ::chmod(config_.c_str(), 0500);  // readable, no longer writable
  testing::AsUnprivilegedUser(root_, [&] {
    Click(*dialog, "okButton3");
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{Refusal("Permission denied")});
    ExpectLiveIsGameInProgress("open refused");
  });
  ::chmod(config_.c_str(), 0700);
  EXPECT_EQ(Numbers(ReadSection(2)), Numbers(kSlot3));
}

TEST_F(GameSlotsDialogTest, MenuHandlersRunTheDialogModally) {
  // Answers the modal dialog from inside its own event loop.
  const auto answer = [](const char* button) {
    // A zero-delay shot runs once the modal loop is running, so the active modal widget is the
    // dialog; a null button stands for Escape.
    QTimer::singleShot(0, [button] {
      auto* dialog = dynamic_cast<GameSlotsDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (button == nullptr) {
        QTest::keyClick(dialog, Qt::Key_Escape);
      } else {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
      }
    });
  };
  // Starts in save mode, so the check after the call proves that the open handler sets the mode.
  int mode = kSlotDialogSave;
  answer("okButton3");
  EXPECT_EQ(ShowOpenGameDialog(mode, live_, file_, messages_, kTitle, {}), QDialog::Accepted);
  EXPECT_EQ(mode, kSlotDialogOpen);
  EXPECT_EQ(Numbers(live_), Numbers(kSlot3));

  answer(nullptr);
  EXPECT_EQ(ShowSaveGameDialog(mode, live_, file_, messages_, kTitle, {}), QDialog::Rejected);
  EXPECT_EQ(mode, kSlotDialogSave);
  EXPECT_EQ(Numbers(live_), Numbers(kSlot3));
  // The cancelled save leaves slot 3's numbers live and the name unchanged.
  EXPECT_EQ(live_.GameName, "CurrentGame");
}

TEST_F(GameSlotsDialogTest, HelpButtonAndF1AskForTheDialogsTopic) {
  auto dialog = Show(kSlotDialogSave);
  Click(*dialog, "helpButton");
  QTest::keyClick(dialog.get(), Qt::Key_F1);
  QTest::keyClick(Find<QLineEdit>(*dialog, "Name2"), Qt::Key_F1);
  // The button, F1 on the dialog and F1 inside a name box each ask once for the same topic, and
  // none of them closes the dialog or prompts for a name.
  EXPECT_EQ(helpTopics_, (std::vector<int>{41008, 41008, 41008}));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(prefills_.empty());

  // Without a help viewer the button does nothing.
  GameSlotsDialog quiet(live_, file_, messages_, kSlotDialogSave, kTitle, {});
  quiet.show();
  QTest::mouseClick(quiet.findChild<QPushButton*>(QStringLiteral("helpButton")), Qt::LeftButton);
  EXPECT_TRUE(quiet.isVisible());
  quiet.reject();
  dialog->reject();
}

TEST_F(GameSlotsDialogTest, LayoutCaptionsAndWindowMatchTheDesign) {
  const struct {
    int mode;
    const char* caption;
  } captions[] = {{kSlotDialogSave, "Save a Game -- Select Game Slot"},
                  {kSlotDialogOpen, "Open a Game -- Select Game Slot"}};
  for (const auto& c : captions) {
    auto dialog = Show(c.mode);
    EXPECT_EQ(dialog->windowTitle().toStdString(), c.caption);
    dialog->reject();
  }

  auto dialog = Show(kSlotDialogSave);
  EXPECT_EQ(dialog->size(), QSize(616, 360));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  const Qt::WindowFlags flags = dialog->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Centred up to the window frame, whose size is known only once the window is shown.
  const QPoint offCentre = dialog->geometry().center() - screen.center();
  // The frame size is the difference between the outer and inner geometry; the centre may be off
  // by that much plus one pixel of rounding.
  const QSize frame = dialog->frameGeometry().size() - dialog->size();
  EXPECT_LE(std::abs(offCentre.x()), frame.width() + 1);
  EXPECT_LE(std::abs(offCentre.y()), frame.height() + 1);

  const struct {
    const char* name;
    QRect place;
  } places[] = {
      {"frame", {0, 8, 617, 297}},          {"slotPanel1", {16, 16, 289, 65}},
      {"slotPanel4", {16, 232, 289, 65}},   {"slotPanel5", {312, 16, 289, 65}},
      {"slotPanel8", {312, 232, 289, 65}},  {"helpButton", {8, 316, 97, 37}},
      {"cancelButton", {508, 316, 97, 37}}, {"Name6", {8, 8, 233, 20}},
      {"okButton6", {232, 16, 49, 37}},     {"date6", {140, 28, 85, 15}},
      {"borrowed6", {112, 48, 113, 15}},
  };
  for (const auto& p : places) {
    const QWidget* widget = Find<QWidget>(*dialog, p.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), p.place) << p.name;
  }
  EXPECT_EQ(Find<QWidget>(*dialog, "okButton6")->parentWidget()->objectName(), "slotPanel6");
  EXPECT_TRUE(Find<QLabel>(*dialog, "date6")->alignment().testFlag(Qt::AlignRight));
  EXPECT_TRUE(Find<QLabel>(*dialog, "borrowed6")->alignment().testFlag(Qt::AlignRight));
  EXPECT_FALSE(Find<QLineEdit>(*dialog, "Name6")->hasFrame());

  const char* const okButtons[] = {"okButton1", "okButton2", "okButton3", "okButton4",
                                   "okButton5", "okButton6", "okButton7", "okButton8"};
  for (int k = 1; k <= 8; ++k) {
    const QPushButton* ok = Find<QPushButton>(*dialog, okButtons[k - 1]);
    ASSERT_NE(ok, nullptr);
    // Each OK button carries its slot number, from 1 to 8, in the "Tag" property and sits in the
    // panel with the same number.
    EXPECT_EQ(ok->property("Tag").toInt(), k) << okButtons[k - 1];
    EXPECT_EQ(ok->parentWidget()->objectName(), QStringLiteral("slotPanel") + QString::number(k));
    EXPECT_FALSE(ok->icon().isNull());
  }
  EXPECT_EQ(Find<QPushButton>(*dialog, "helpButton")->text(), QStringLiteral("&Help"));
  EXPECT_EQ(Find<QPushButton>(*dialog, "cancelButton")->text(), QStringLiteral("&Cancel"));

  EXPECT_EQ(dialog->font().family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(dialog->font().pointSize(), 8);
  EXPECT_TRUE(dialog->font().bold());
  // The dialog's font is bold, but the amount labels override it.
  EXPECT_FALSE(Find<QLabel>(*dialog, "credits2")->font().bold());
  EXPECT_EQ(dialog->palette().color(QPalette::WindowText), QColor(Qt::black));
  dialog->reject();
}

// The longest values the game holds, at every zoom a dialog opens at: each text whole in its box,
// and the amounts never run into each other.
TEST_F(GameSlotsDialogTest, TheLongestValuesShowWholeAtEveryZoom) {
  GameState longest = PlayedGame(7);
  longest.Credits = std::numeric_limits<int32_t>::max();
  longest.Borrowed = std::numeric_limits<int32_t>::max();
  // Section index 0 is slot 1, with a 30-character name and a date written longer than the seeded
  // ones.
  ASSERT_TRUE(SaveGame(longest, 0, std::string(30, 'W'), file_, messages_, "2026-12-13"));
  const QString title = QStringLiteral("Grand Zorvani Casino Royale XL");  // 30 characters
  // Zooms below 1, down to the smallest allowed, are included as well as enlarged ones.
  for (const double zoom : {kSmallestDialogZoom, 0.75, 1.0, 1.5, 2.0}) {
    SCOPED_TRACE(zoom);
    GameSlotsDialog dialog(live_, file_, messages_, kSlotDialogOpen, title, {}, nullptr, zoom);
    const auto shown = [&](const char* name) {
      const QLabel* label = Find<QLabel>(dialog, name);
      // The test takes a non-empty tool tip to mean the label cut its text.
      EXPECT_TRUE(label->toolTip().isEmpty()) << name << " was cut: " << label->text().toStdString();
      return label;
    };
    EXPECT_EQ(shown("date1")->text(), QStringLiteral("2026-12-13"));
    EXPECT_EQ(shown("Game1")->text(), title);
    // The largest int32 value has ten digits and is shown without separators.
    EXPECT_EQ(shown("credits1")->text(), QStringLiteral("2147483647 Credits"));
    EXPECT_EQ(shown("borrowed1")->text(), QStringLiteral("2147483647 Borrowed"));
    for (const char* name : {"date1", "Game1", "credits1", "borrowed1"}) {
      testing::ExpectTextFits(*Find<QLabel>(dialog, name), name);
    }
    // The credits end before the borrowed amount (right-aligned) begins; the title before the date.
    const auto textRight = [&](const char* name) {
      const QLabel* label = Find<QLabel>(dialog, name);
      // Credits are left-aligned, so their text ends at x plus the text's advance.
      return label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
    };
    const auto textLeft = [&](const char* name) {
      const QLabel* label = Find<QLabel>(dialog, name);
      // Borrowed and date are right-aligned, so their text starts at right() + 1 minus its
      // advance; at zoom 1 borrowed6 spans 112 to 224, so text 60 wide starts at 165.
      return label->geometry().right() + 1 -
             QFontMetrics(label->font()).horizontalAdvance(label->text());
    };
    EXPECT_LT(textRight("credits1"), textLeft("borrowed1"));
    EXPECT_LT(textRight("Game1"), textLeft("date1"));
  }
}

}  // namespace
}  // namespace zorvani
