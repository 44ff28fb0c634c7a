// The real main window, offscreen: start-up locks the controls for 250 ms, Enter spins, and the
// spin runs through to the end with the window processing its events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "TForm1.h"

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

void WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) QTest::qWait(10);
}

TEST(MainWindowTest, EnterSpinsOnceTheControlsAreReleased) {
  ModalWatcher watcher;
  TForm1 window;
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
  ModalWatcher watcher;
  TForm1 window;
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

}  // namespace
}  // namespace zorvani

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
