// The game's other windows on a small screen (800 x 600, see WindowTestMain.cpp): each opens
// wholly inside the available area, and Esc closes those that hold no choice.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "AppTestSupport.h"
#include "HelpViewer.h"
#include "MainWindow.h"
#include "StatisticsWindow.h"

namespace zorvani {
namespace {

using testing::FindAction;
using testing::PrivateSettings;
using testing::WaitFor;

QRect Available(const QWidget& window) {
  return window.screen()->availableGeometry();
}

// Opens the modal window of `command` and records where it stood before closing it.
QRect ModalPlaceOf(MainWindow& window, const QString& command) {
  QRect place;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      place = modal->frameGeometry();
      modal->close();
    }
  });
  poll.start();
  FindAction(window, command)->trigger();
  return place;
}

template <typename Window>
Window* OnlyChild(MainWindow& window) {
  Window* found = nullptr;
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (auto* typed = dynamic_cast<Window*>(child)) found = typed;
  }
  return found;
}

TEST(SmallScreenTest, EveryWindowOpensInsideTheScreen) {
  PrivateSettings settings;
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  WaitFor([&] { return !window.State().Spinning; }, 3000);
  const QRect available = Available(window);
  ASSERT_EQ(available.size(), QSize(800, 600));

  for (const char* command : {"Inkf&ern", "&Borrow", "&Payoffs", "&Open Game", "&Save Game"}) {
    const QRect place = ModalPlaceOf(window, QString::fromUtf8(command));
    EXPECT_FALSE(place.isEmpty()) << command << " opened no window";
    EXPECT_TRUE(available.contains(place))
        << command << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
        << place.height();
  }

  FindAction(window, QStringLiteral("&Statistics"))->trigger();
  FindAction(window, QStringLiteral("&Zorvani Manual"))->trigger();
  for (QWidget* opened : std::initializer_list<QWidget*>{OnlyChild<StatisticsWindow>(window),
                                                         OnlyChild<HelpViewer>(window)}) {
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
    const QRect place = opened->frameGeometry();
    EXPECT_TRUE(available.contains(place))
        << opened->windowTitle().toStdString() << " at " << place.x() << "," << place.y() << " "
        << place.width() << "x" << place.height();
    // Neither holds a choice to lose: Esc closes it.
    QTest::keyClick(opened, Qt::Key_Escape);
    EXPECT_FALSE(opened->isVisible()) << opened->windowTitle().toStdString();
  }
}

}  // namespace
}  // namespace zorvani
