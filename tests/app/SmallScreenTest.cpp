// The game's other windows on the screen the test runs on (ZORVANI_TEST_SCREEN and
// QT_SCALE_FACTOR, see WindowTestMain.cpp: 800 x 600 up to 1920 x 1080 at 200 %): each opens
// wholly inside the available area with every text whole in its box, and Esc closes those that
// hold no choice.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "../dialogs/ZoomedLayoutCheck.h"
#include "AppTestSupport.h"
#include "HelpViewer.h"
#include "MainWindow.h"
#include "StatisticsPanel.h"

namespace zorvani {
namespace {

using testing::FindAction;
using testing::PrivateSettings;
using testing::WaitFor;

QRect Available(const QWidget& window) {
  return window.screen()->availableGeometry();
}

// With ZORVANI_GALLERY_DIR set (scripts/gallery.sh), each window's picture is kept there as
// "<screen>-<window>.png", for a person to look at.
void KeepForGallery(QWidget& window, const std::string& what) {
  const QString folder = qEnvironmentVariable("ZORVANI_GALLERY_DIR");
  if (folder.isEmpty()) return;
  QString name = QString::fromStdString(what).remove(QLatin1Char('&')).toLower();
  name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
  const QString screen = qEnvironmentVariable("ZORVANI_TEST_SCREEN") +
                         (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? QStringLiteral("@") + qEnvironmentVariable("QT_SCALE_FACTOR")
                              : QString());
  QTest::qWait(100);  // what the window lays out again once shown (a chart's labels)
  window.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, screen, name));
}

// Every text of a window whole in its box.
void ExpectEveryTextFits(const QWidget& window, const std::string& where) {
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (child->isVisible() && !child->isWindow()) testing::ExpectTextFits(*child, where);
  }
}

// Opens the modal window of `command`, checks its texts and records where it stood before
// closing it. With `inner`, the modal window is first handed to it (to open one over it), and
// the place of the window it opens is recorded instead.
QRect ModalPlaceOf(MainWindow& window, const QString& command,
                   std::function<void(QWidget&)> inner = {}) {
  QRect place;
  QTimer poll;
  poll.setInterval(20);
  QWidget* outer = nullptr;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (inner && outer == nullptr) {
      outer = modal;
      QTimer::singleShot(0, modal, [&inner, modal] { inner(*modal); });
      return;
    }
    if (modal == outer) return;  // the inner window is not up yet
    place = modal->frameGeometry();
    ExpectEveryTextFits(*modal, command.toStdString());
    KeepForGallery(*modal, inner ? command.toStdString() + " name box" : command.toStdString());
    // None holds a choice that Esc would lose unasked: Esc closes each.
    QTest::keyClick(modal, Qt::Key_Escape);
    EXPECT_FALSE(modal->isVisible()) << command.toStdString() << ": Esc left it open";
    modal->close();
    if (outer != nullptr) outer->close();
  });
  poll.start();
  QAction* action = FindAction(window, command);
  if (action == nullptr) {
    ADD_FAILURE() << "no menu entry " << command.toStdString();
    return place;
  }
  action->trigger();
  return place;
}

void ExpectInside(const QRect& available, const QRect& place, const std::string& what) {
  EXPECT_FALSE(place.isEmpty()) << what << " opened no window";
  EXPECT_TRUE(available.contains(place))
      << what << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
      << place.height() << " on " << available.width() << "x" << available.height();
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
  KeepForGallery(window, "main window");

  for (const char* command :
       {"Inkf&ern", "&Borrow", "&Payoffs", "&Open Game", "&Save Game", "&Version"}) {
    ExpectInside(available, ModalPlaceOf(window, QString::fromUtf8(command)), command);
  }
  // The name box over the slot dialog.
  ExpectInside(available,
               ModalPlaceOf(window, QStringLiteral("&Save Game"),
                            [](QWidget& slotDialog) {
                              if (auto* ok = slotDialog.findChild<QAbstractButton*>(
                                      QStringLiteral("okButton1")))
                                ok->click();
                            }),
               "the name box");

  FindAction(window, QStringLiteral("&Statistics"))->trigger();
  FindAction(window, QStringLiteral("&Zorvani Manual"))->trigger();
  ASSERT_NE(window.StatisticsView(), nullptr);
  for (QWidget* opened : std::initializer_list<QWidget*>{&window.StatisticsView()->Window(),
                                                         OnlyChild<HelpViewer>(window)}) {
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
    ExpectInside(available, opened->frameGeometry(), opened->windowTitle().toStdString());
    ExpectEveryTextFits(*opened, opened->windowTitle().toStdString());
    KeepForGallery(*opened, opened->windowTitle().toStdString());
    // Neither holds a choice to lose: Esc closes it.
    QTest::keyClick(opened, Qt::Key_Escape);
    EXPECT_FALSE(opened->isVisible()) << opened->windowTitle().toStdString();
  }
}

}  // namespace
}  // namespace zorvani
