// The real main window, offscreen: start-up locks the controls for 250 ms, Enter spins, the spin
// runs through to the end with the window processing its events, and the cabinet sits centred
// in a window wider than itself.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "AppInfo.h"
#include "AppTestSupport.h"
#include "ControlAreas.h"
#include "MainWindow.h"
#include "StatisticsPanel.h"

namespace zorvani {
namespace {

using testing::FindAction;
using testing::ModalWatcher;
using testing::PrivateSettings;
using testing::StopPresser;
using testing::WaitFor;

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

TEST(MainWindowTest, VersionBoxThenASpinPlaysSevenBarRolls) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  WaitFor([&] { return !window.State().Spinning; }, 2000);
  FindAction(window, QStringLiteral("&Version"))->trigger();
  ASSERT_EQ(watcher.Texts().size(), 1u);
  EXPECT_EQ(watcher.Texts().front(), "Zorvani\r\n\r\nVersion:  " + std::string(kVersion));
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

TEST(MainWindowTest, ASavedGamesFileThatCannotBeReadIsToldAtStartAndItsSaveOnceAtClose) {
  PrivateSettings settings;
  // A folder where the saved games' file should be: no write can replace it, even as root.
  ASSERT_TRUE(QDir(settings.Path()).mkpath(QStringLiteral("app_tests.ini")));
  ModalWatcher watcher;
  {
    MainWindow window;
    window.show();
    WaitFor([&] { return !window.State().Spinning; }, 2000);
    window.close();
  }
  // The game starts afresh, saying why; the game and its statistics share the file, and the first
  // failing write stops the save.
  const std::vector<std::string> expected = {
      "Unable to read app_tests.ini\n\nIs a directory. The game starts afresh, and the file is "
      "left as it is.",
      "Unable to write to app_tests.ini\n\nIs a directory."};
  EXPECT_EQ(watcher.Texts(), expected);
}

TEST(MainWindowTest, StatisticsFollowTheSpinsAndOutliveTheWindow) {
  PrivateSettings settings;
  ModalWatcher watcher;
  PlayCounters atClose;
  {
    MainWindow window;
    window.show();
    WaitFor([&] { return !window.State().Spinning; }, 2000);
    QAction* entry = nullptr;
    for (QAction* action : window.menuBar()->actions()) {
      if (action->text() == QStringLiteral("&Statistics")) entry = action;
    }
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_NE(window.StatisticsView(), nullptr);
    EXPECT_TRUE(window.StatisticsView()->Window().isVisible());
    EXPECT_FALSE(window.StatisticsView()->Window().isModal());
    {
      StopPresser stopper(window.centralWidget());
      QTest::keyClick(window.centralWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(window.Statistics().Session().paidSpins, 1);
    EXPECT_EQ(window.Statistics().Session().coinsBet, 8);
    WaitFor([&] { return window.StatisticsView()->Figure("Paid spins", 0) == "1"; }, 2000);
    EXPECT_EQ(window.StatisticsView()->Figure("Paid spins", 0), QStringLiteral("1"));
    atClose = window.Statistics().AllTime();
    window.close();
  }
  MainWindow again;
  EXPECT_EQ(again.Statistics().AllTime(), atClose);
  EXPECT_EQ(again.Statistics().Session(), PlayCounters{});
}

TEST(MainWindowTest, TheVersionBoxsBarRollsCountAsStartedOnce) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  window.show();
  WaitFor([&] { return !window.State().Spinning; }, 2000);
  // Opened twice before a spin: the second tops up the same batch.
  FindAction(window, QStringLiteral("&Version"))->trigger();
  FindAction(window, QStringLiteral("&Version"))->trigger();
  {
    StopPresser stopper(window.centralWidget());
    QTest::keyClick(window.centralWidget(), Qt::Key_Return);
  }
  const PlayCounters& session = window.Statistics().Session();
  EXPECT_EQ(session.freeRespins, 6);  // the paid spin and six free ones on the Bar Rolls
  EXPECT_EQ(session.barRollsStarted, 1);
  EXPECT_EQ(window.Statistics().AllTime().barRollsStarted, 1);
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
    FindAction(window, QStringLiteral("&Version"))->trigger();
  }
  QFile::remove(skinFile);
  ASSERT_FALSE(watcher.Texts().empty());
  EXPECT_EQ(watcher.Texts().back(), "Gold Rush\r\n\r\nVersion:  " + std::string(kVersion));
}

// Shows `window` wider than its cabinet (it starts maximized on the 96 dpi offscreen screen) and
// waits for start-up to release the controls.
void ShowWiderThanTheCabinet(MainWindow& window) {
  window.setWindowState(Qt::WindowNoState);
  window.setFixedSize(1200, 590);
  window.show();
  WaitFor([&] { return !window.State().Spinning; }, 2000);
}

TEST(MainWindowTest, RollingReelsShowFromTheirStripsWhereTheCabinetIs) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowWiderThanTheCabinet(window);
  QWidget* view = window.centralWidget();
  CabinetPainter& painter = window.Painter();
  // One cell in the middle of its strip, one where the strip wraps.
  painter.DrawSpinningReel(0, 5);
  painter.DrawSpinningReel(4, window.Assets().Geometry.BlurStripHeight - 10);
  const QImage expected = painter.Composed();
  ASSERT_NE(expected, painter.Surface());
  const int left = (view->width() - expected.width()) / 2;
  const QRect cabinet(view->mapTo(&window, QPoint(left, 0)), expected.size());
  // What reaches the window's backing store, and what a grab of the view paints.
  QImage stored;
  WaitFor(
      [&] {
        stored = window.screen()->grabWindow(window.winId()).toImage().copy(cabinet);
        return stored.convertToFormat(QImage::Format_RGB32) == expected;
      },
      3000);
  EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), expected);
  EXPECT_EQ(view->grab().toImage().copy(QRect(QPoint(left, 0), expected.size()))
                .convertToFormat(QImage::Format_RGB32),
            expected);
}

TEST(MainWindowTest, CabinetIsCentredInAWiderWindowAndItsSpinAnswersThere) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowWiderThanTheCabinet(window);
  QWidget* view = window.centralWidget();
  ASSERT_EQ(view->width(), 1200);
  const QImage& cabinet = window.Painter().Surface();
  const int left = (view->width() - cabinet.width()) / 2;
  ASSERT_GT(left, 0);

  // The cabinet is drawn at the centre, black on either side.
  const QImage shown = view->grab().toImage();
  for (const QPoint at : {QPoint(10, 10), QPoint(300, 200), QPoint(cabinet.width() - 1, 50)}) {
    EXPECT_EQ(shown.pixelColor(at + QPoint(left, 0)), cabinet.pixelColor(at))
        << at.x() << "," << at.y();
  }
  EXPECT_EQ(shown.pixelColor(left - 1, 50), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(left + cabinet.width(), 50), QColor(Qt::black));

  const AreaRect spin = ButtonArea(CabinetButton::Spin, ScreenScale(cabinet.width()));
  const QPoint spinCentre((spin.left + spin.right) / 2, (spin.top + spin.bottom) / 2);
  const GameState before = window.State();
  // Where SPIN would be without the centring lies the reel window: nothing happens.
  QTest::mouseClick(view, Qt::LeftButton, {}, spinCentre);
  EXPECT_EQ(window.State().Spins, before.Spins);
  EXPECT_EQ(window.State().Credits, before.Credits);
  {
    StopPresser stopper(view);
    QTest::mouseClick(view, Qt::LeftButton, {}, spinCentre + QPoint(left, 0));
  }
  EXPECT_GE(window.State().Spins, before.Spins + 1);
  EXPECT_GE(window.State().TotalBets, before.TotalBets + 8);
  EXPECT_TRUE(watcher.Texts().empty()) << watcher.Texts().front();
}

}  // namespace
}  // namespace zorvani
