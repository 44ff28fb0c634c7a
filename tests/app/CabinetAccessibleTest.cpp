// The cabinet as assistive technology reads it, in process (Qt's accessibility interfaces, no
// AT-SPI): its parts with names and states, presses through the action interface and the keyboard
// taking the window's own paths, the reels told only once they stand, and the announcement of a
// spin.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "AppTestSupport.h"
#include "CabinetAccessibility.h"
#include "CabinetView.h"
#include "MainWindow.h"
#include "RunAnnouncement.h"

namespace zorvani {
namespace {

using testing::ModalWatcher;
using testing::PrivateSettings;
using testing::WaitFor;

QString Describe(QAccessibleInterface* part) {
  QString line = part->text(QAccessible::Name);
  if (part->role() == QAccessible::Button) {
    line = QStringLiteral("[button] ") + line + (part->state().disabled ? " (off)" : "");
  }
  return line;
}

QStringList Parts(QAccessibleInterface* cabinet) {
  QStringList parts;
  for (int i = 0; i < cabinet->childCount(); ++i) parts.append(Describe(cabinet->child(i)));
  return parts;
}

QString PartName(QAccessibleInterface* cabinet, CabinetPart part) {
  return cabinet->child(static_cast<int>(part))->text(QAccessible::Name);
}

QStringList Cells(QAccessibleInterface* cabinet) {
  QAccessibleTableInterface* table =
      cabinet->child(static_cast<int>(CabinetPart::ReelWindow))->tableInterface();
  QStringList cells;
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      cells.append(table->cellAt(row, column)->text(QAccessible::Name));
    }
  }
  return cells;
}

QStringList ShownSymbols(const SlotMachine& machine) {
  QStringList symbols;
  for (int reel = 0; reel < kReelCount; ++reel) {
    symbols.append(QString::fromStdString(SpokenSymbolName(machine.ShownSymbol(reel))));
  }
  return symbols;
}

// A fresh game with its controls released.
class CabinetAccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.show();
    WaitFor([&] { return !window_.State().Spinning; }, 2000);
    ASSERT_FALSE(window_.State().Spinning);
    cabinet_ = QAccessible::queryAccessibleInterface(window_.View());
    ASSERT_NE(cabinet_, nullptr);
    // Released controls are told once the start-up tick's reading has run.
    WaitFor(
        [&] {
          return !cabinet_->child(static_cast<int>(CabinetPart::SpinButton))->state().disabled;
        },
        2000);
  }

  PrivateSettings settings_;
  ModalWatcher watcher_;
  MainWindow window_;
  QAccessibleInterface* cabinet_ = nullptr;
};

TEST_F(CabinetAccessibleTest, PartsAreToldAndBetOnePressedThroughItsActionFollows) {
  EXPECT_EQ(cabinet_->role(), QAccessible::Pane);
  EXPECT_EQ(Parts(cabinet_),
            (QStringList{"Coins: 0", "Winnings: 0", "Credits: 1,000", "Bell Pool: 50",
                         "Cherries: 6 to go", "Bells: 3 to go", "Reels", "[button] SPIN",
                         "[button] STOP (off)", "[button] BET ONE", "[button] BET MAX", ""}));
  EXPECT_EQ(Cells(cabinet_), ShownSymbols(window_.Machine()));

  QAccessibleInterface* betOne = cabinet_->child(static_cast<int>(CabinetPart::BetOneButton));
  ASSERT_NE(betOne->actionInterface(), nullptr);
  EXPECT_EQ(betOne->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
  betOne->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Taken once the client's call has returned, as a key would be.
  EXPECT_EQ(window_.State().Bet, 0);
  WaitFor([&] { return PartName(cabinet_, CabinetPart::CoinsMeter) == "Coins: 8"; }, 1000);
  EXPECT_EQ(window_.State().Bet, 8);
  EXPECT_EQ(PartName(cabinet_, CabinetPart::CoinsMeter), "Coins: 8");
  EXPECT_EQ(PartName(cabinet_, CabinetPart::CreditsMeter), "Credits: 992");
  EXPECT_TRUE(cabinet_->child(static_cast<int>(CabinetPart::Announcement))
                  ->text(QAccessible::Name)
                  .isEmpty());
}

TEST_F(CabinetAccessibleTest, TabMovesAmongTheButtonsAndReturnPressesTheOneItIsOn) {
  CabinetView* view = window_.View();
  const CabinetAccessibility* accessibility = view->Accessibility();
  ASSERT_NE(accessibility, nullptr);
  // The first Tab shows where the keyboard is (SPIN); the next ones move down the buttons.
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(accessibility->FocusedButton(), CabinetButton::Spin);
  QTest::keyClick(view, Qt::Key_Tab);
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(accessibility->FocusedButton(), CabinetButton::BetOne);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(window_.State().Bet, 8);
  EXPECT_EQ(window_.State().Spins, 0);
  QTest::keyClick(view, Qt::Key_Space);
  EXPECT_EQ(window_.State().Bet, 16);

  // Round from the last button to the first, and back.
  QTest::keyClick(view, Qt::Key_Tab);
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(accessibility->FocusedButton(), CabinetButton::Spin);
  QTest::keyClick(view, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(accessibility->FocusedButton(), CabinetButton::BetMax);
}

TEST_F(CabinetAccessibleTest, ASpinIsAnnouncedOnceItsReelsStand) {
  // What a client reads over and over during the spin (the reels run for 76 steps of 25 ms).
  int readingsWhileRunning = 0;
  QStringList announcedWhileRunning;
  QTimer reader;
  reader.setInterval(10);
  QObject::connect(&reader, &QTimer::timeout, [&] {
    const QStringList cells = Cells(cabinet_);
    if (!cells.contains(QStringLiteral("Spinning"))) return;
    EXPECT_EQ(cells, QStringList(kReelCount, QStringLiteral("Spinning")));
    ++readingsWhileRunning;
    if (const QString said = PartName(cabinet_, CabinetPart::Announcement); !said.isEmpty()) {
      announcedWhileRunning.append(said);
    }
  });
  reader.start();
  QTest::keyClick(window_.View(), Qt::Key_Return);  // returns once the spin has ended
  reader.stop();
  EXPECT_GT(readingsWhileRunning, 0);
  EXPECT_TRUE(announcedWhileRunning.isEmpty()) << announcedWhileRunning.join('|').toStdString();

  WaitFor([&] { return Cells(cabinet_) == ShownSymbols(window_.Machine()); }, 1000);
  EXPECT_EQ(Cells(cabinet_), ShownSymbols(window_.Machine()));
  const QString announced = PartName(cabinet_, CabinetPart::Announcement);
  EXPECT_TRUE(
      announced.endsWith(QStringLiteral("Credits %1.")
                             .arg(QString::fromStdString(GroupedNumber(window_.State().Credits)))))
      << announced.toStdString();
  EXPECT_EQ(
      PartName(cabinet_, CabinetPart::CreditsMeter),
      QStringLiteral("Credits: ") + QString::fromStdString(GroupedNumber(window_.State().Credits)));
}

}  // namespace
}  // namespace zorvani
