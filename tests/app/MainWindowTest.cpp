// The real main window, offscreen: start-up locks the controls for 250 ms, Enter spins, and the
// spin runs through to the end with the window processing its events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MainWindow.h"

namespace zorvani {
namespace {

// Any message box that opens is recorded and closed, so that a test never hangs on one.
class ModalWatcher {
 public:
  ModalWatcher() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_.push_back(box->text().toStdString());
        box->accept();
      }
    });
    timer_.start();
  }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  QTimer timer_;
  std::vector<std::string> texts_;
};

// Each test keeps its saved games in a directory of its own.
class PrivateSettings {
 public:
  PrivateSettings() { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

QAction* FindAction(QWidget& window, const QString& text) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

void WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) QTest::qWait(10);
}

TEST(MainWindowTest, EnterSpinsOnceTheControlsAreReleased) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  GameState& state = window.State();
  EXPECT_TRUE(state.Spinning);  // locked for the first 250 ms
  QTest::keyClick(window.centralWidget(), Qt::Key_Return);
  EXPECT_EQ(state.Spins, 0);

  WaitFor([&] { return !state.Spinning; }, 2000);
  ASSERT_FALSE(state.Spinning);
  const int32_t spinsBefore = state.Spins;
  const int32_t betsBefore = state.TotalBets;
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(window.centralWidget(), Qt::Key_Return);  // returns when the spin has ended
  EXPECT_GE(clock.elapsed(), 1900);                         // 76 steps of at least 25 ms
  EXPECT_GE(state.Spins, spinsBefore + 1);
  EXPECT_GE(state.TotalBets, betsBefore + 8);
  EXPECT_FALSE(state.Spinning);
  EXPECT_EQ(state.Bet, 0);
  EXPECT_TRUE(watcher.Texts().empty()) << watcher.Texts().front();
}

TEST(MainWindowTest, LettersWorkInEitherCaseAndSStopsTheReels) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  GameState& state = window.State();
  WaitFor([&] { return !state.Spinning; }, 2000);
  ASSERT_FALSE(state.Spinning);
  QTest::keyClick(window.centralWidget(), Qt::Key_B, Qt::ShiftModifier);
  EXPECT_EQ(state.Bet, 8);
  // 300 ms into the spin started by Space: "b" is ignored, "s" asks the reels to stop.
  int32_t betDuringSpin = -1;
  bool stopSeen = false;
  QTimer::singleShot(300, [&] {
    QTest::keyClick(window.centralWidget(), Qt::Key_B);
    betDuringSpin = state.Bet;
    QTest::keyClick(window.centralWidget(), Qt::Key_S);
    stopSeen = state.StopRequested;
  });
  QTest::keyClick(window.centralWidget(), Qt::Key_Space);
  EXPECT_EQ(betDuringSpin, 8);
  EXPECT_TRUE(stopSeen);
  EXPECT_EQ(state.TotalBets, 8);  // the bet on the table, not an automatic one on top
  EXPECT_FALSE(state.Spinning);
}

// Presses "s" every 40 ms while a spin runs, so that each reel run ends at once.
class StopPresser {
 public:
  explicit StopPresser(QWidget* view) {
    timer_.setInterval(40);
    QObject::connect(&timer_, &QTimer::timeout, [view] { QTest::keyClick(view, Qt::Key_S); });
    timer_.start();
  }

 private:
  QTimer timer_;
};

TEST(MainWindowTest, GameChangingCommandsAreGreyedDuringASpin) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  WaitFor([&] { return !window.State().Spinning; }, 2000);
  const QStringList gameChanging = {"&New Game", "&Open Game", "&Save Game", "&Borrow"};
  const QStringList alwaysOn = {"Sound", "Music", "&Payoffs", "Version", "E&xit"};
  std::vector<std::pair<QString, bool>> seen;
  QTimer::singleShot(200, [&] {
    for (const QString& text : gameChanging + alwaysOn) {
      seen.emplace_back(text, FindAction(window, text)->isEnabled());
    }
  });
  QTest::keyClick(window.centralWidget(), Qt::Key_Return);
  for (const auto& [text, enabled] : seen) {
    EXPECT_EQ(enabled, !gameChanging.contains(text)) << text.toStdString() << " during the spin";
  }
  ASSERT_EQ(seen.size(), static_cast<size_t>(gameChanging.size() + alwaysOn.size()));
  for (const QString& text : gameChanging + alwaysOn) {
    EXPECT_TRUE(FindAction(window, text)->isEnabled()) << text.toStdString() << " after it";
  }
}

TEST(MainWindowTest, VersionBoxThenASpinPlaysSevenBarRolls) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  WaitFor([&] { return !window.State().Spinning; }, 2000);
  FindAction(window, QStringLiteral("Version"))->trigger();
  ASSERT_EQ(watcher.Texts().size(), 1u);
  EXPECT_EQ(watcher.Texts().front(), "Zorvani\r\n\r\nVersion:  6.0");
  const GameState before = window.State();
  {
    StopPresser stopper(window.centralWidget());
    QTest::keyClick(window.centralWidget(), Qt::Key_Return);
  }
  const GameState& after = window.State();
  // Seven runs on the Bar Rolls strip (more if a run won further Bar Rolls), one of them paid.
  EXPECT_GE(after.Spins - before.Spins, 7);
  EXPECT_EQ((after.Spins - before.Spins) % 7, 0);
  EXPECT_EQ(after.TotalBets - before.TotalBets, 8 * (after.Spins - before.Spins));
  EXPECT_EQ(after.BarRolls, 0);
  EXPECT_EQ(window.Machine().CurrentStripSet(), StripSet::BarRolls);
}

TEST(MainWindowTest, TheGameGoesOnAfterClosingAndStartingAgain) {
  PrivateSettings settings;
  ModalWatcher watcher;
  GameState atClose;
  {
    MainWindow window;
    window.show();
    WaitFor([&] { return !window.State().Spinning; }, 2000);
    {
      StopPresser stopper(window.centralWidget());
      QTest::keyClick(window.centralWidget(), Qt::Key_B);
      QTest::keyClick(window.centralWidget(), Qt::Key_Return);
    }
    atClose = window.State();
    window.close();
  }
  MainWindow again;
  const GameState& resumed = again.State();
  EXPECT_EQ(resumed.Credits, atClose.Credits);
  EXPECT_EQ(resumed.Spins, atClose.Spins);
  EXPECT_EQ(resumed.TotalBets, atClose.TotalBets);
  EXPECT_EQ(resumed.BonusPool, atClose.BonusPool);
  EXPECT_EQ(resumed.Cherries, atClose.Cherries);
  EXPECT_GE(resumed.Spins, 1);
  EXPECT_EQ(resumed.GameName, "CurrentGame");
}

TEST(MainWindowTest, ClosingDuringASpinFinishesItAndSavesTheOutcome) {
  PrivateSettings settings;
  ModalWatcher watcher;
  GameState atClose;
  {
    MainWindow window;
    window.show();
    WaitFor([&] { return !window.State().Spinning; }, 2000);
    QTimer::singleShot(300, [&] { window.close(); });
    QTest::keyClick(window.centralWidget(), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());  // closed as soon as the spin had been settled
    atClose = window.State();
  }
  EXPECT_EQ(atClose.Bet, 0);
  MainWindow again;
  EXPECT_EQ(again.State().Credits, atClose.Credits);
  EXPECT_EQ(again.State().Spins, atClose.Spins);
  EXPECT_EQ(again.State().TotalBets, 8);
}

TEST(MainWindowTest, AboutNameRetitlesTheWindowManualAndVersionBox) {
  PrivateSettings settings;
  const QString skinFile = QCoreApplication::applicationDirPath() + QStringLiteral("/testing.INI");
  {
    QFile file(skinFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nAboutName=Gold Rush\n");
  }
  ModalWatcher watcher;
  {
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Gold Rush"));
    EXPECT_NE(FindAction(window, QStringLiteral("&Gold Rush Manual")), nullptr);
    FindAction(window, QStringLiteral("Version"))->trigger();
  }
  QFile::remove(skinFile);
  ASSERT_FALSE(watcher.Texts().empty());
  EXPECT_EQ(watcher.Texts().back(), "Gold Rush\r\n\r\nVersion:  6.0");
}

}  // namespace
}  // namespace zorvani

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
