// The main window on a screen of its own size (see WindowTestMain.cpp): it opens inside the
// available area, resizes and goes full screen with the cabinet at the largest 4:3 size, clicks
// follow the cabinet, a dialog opened over a large cabinet grows with it, the place is remembered
// apart from the saved games, and on a 200 % display
// the back buffer has the window's device pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>

#include "AppTestSupport.h"
#include "BorrowDialog.h"
#include "DialogZoom.h"
#include "MainWindow.h"
#include "WindowPlacement.h"

namespace zorvani {
namespace {

using testing::FindAction;
using testing::ModalWatcher;
using testing::PrivateSettings;
using testing::StopPresser;
using testing::WaitFor;

void ShowAndWaitIdle(MainWindow& window) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  // The window's keys reach it only once it is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  WaitFor([&] { return !window.State().Spinning; }, 3000);
  ASSERT_FALSE(window.State().Spinning);
}

// Whether the window became the one its shortcuts go to (the application's active window), with
// no pop-up open.
bool WaitUntilActive(MainWindow& window) {
  const auto active = [&] {
    return QApplication::activePopupWidget() == nullptr && QApplication::activeWindow() == &window;
  };
  WaitFor(active, 2000);
  return active();
}

// On the 1920 x 1080 test screen a full-screen cabinet is 1440 x 1080.
void WaitForFullScreenCabinet(const MainWindow& window) {
  WaitFor([&] { return window.Painter().Surface().width() == 1440; }, 3000);
}

void ShowInFullScreen(MainWindow& window) {
  ShowAndWaitIdle(window);
  FindAction(window, QStringLiteral("&Full Screen"))->trigger();
  WaitForFullScreenCabinet(window);
}

// The cabinet is as large as the view allows at 4:3, centred, and has the view's device pixels.
void ExpectCabinetFillsTheView(const MainWindow& window) {
  const CabinetView& view = *window.View();
  const QSize surface = window.Painter().Surface().size();
  EXPECT_EQ(surface.width(), CabinetView::FittingCabinetWidth(view.DeviceSize()));
  EXPECT_EQ(surface.height(), surface.width() * 3 / 4);
  const QRectF cabinet = view.CabinetRect();
  EXPECT_TRUE(QRectF(view.rect()).contains(cabinet)) << "the cabinet is cut off";
  const qreal ratio = view.devicePixelRatioF();
  EXPECT_LE(std::abs(cabinet.left() - (view.width() - cabinet.right())), 1.0 / ratio + 0.01);
  EXPECT_LE(std::abs(cabinet.top() - (view.height() - cabinet.bottom())), 1.0 / ratio + 0.01);
}

// The centre of SPIN in the view's coordinates.
QPointF SpinCentre(const MainWindow& window) {
  const ScreenScale scale(window.Painter().Surface().width());
  const DesignPoint spin = GeometryOf(CabinetButton::Spin).drawn;
  const QPointF device(scale(spin.x + kButtonWidth / 2), scale(spin.y + kButtonHeight / 2));
  return window.View()->CabinetRect().topLeft() + device / window.View()->devicePixelRatioF();
}

TEST(WindowSizeTest, OpensCentredInsideTheAvailableArea) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowAndWaitIdle(window);
  const QRect available = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  EXPECT_TRUE(available.contains(frame))
      << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  EXPECT_LE(std::abs((frame.left() - available.left()) - (available.right() - frame.right())), 1);
  EXPECT_LE(std::abs((frame.top() - available.top()) - (available.bottom() - frame.bottom())), 1);
  // As tall as the screen lets it be: the cabinet takes the whole height below the menu bar.
  EXPECT_GE(window.Painter().Surface().height(), window.View()->height() - 1);
  EXPECT_GE(frame.height(), available.height() - 2);
  ExpectCabinetFillsTheView(window);
}

TEST(WindowSizeTest, FullScreenDrawsTheCabinet1440x1080CentredAndEscLeavesIt) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowAndWaitIdle(window);
  QAction* fullScreen = FindAction(window, QStringLiteral("&Full Screen"));
  ASSERT_NE(fullScreen, nullptr);
  fullScreen->trigger();
  WaitForFullScreenCabinet(window);
  EXPECT_TRUE(window.isFullScreen());
  EXPECT_TRUE(fullScreen->isChecked());
  EXPECT_FALSE(window.menuBar()->isVisible());
  EXPECT_EQ(window.Painter().Surface().size(), QSize(1440, 1080));
  EXPECT_EQ(window.View()->CabinetRect(), QRectF(240, 0, 1440, 1080));

  QTest::keyClick(window.View(), Qt::Key_Escape);
  WaitFor([&] { return !window.isFullScreen(); }, 3000);
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_FALSE(fullScreen->isChecked());
  EXPECT_TRUE(window.menuBar()->isVisible());
  WaitFor([&] { return window.Painter().Surface().width() != 1440; }, 3000);
  ExpectCabinetFillsTheView(window);

  QTest::keyClick(window.View(), Qt::Key_F11);
  WaitForFullScreenCabinet(window);
  EXPECT_TRUE(window.isFullScreen());
  QTest::keyClick(window.View(), Qt::Key_F11);
  WaitFor([&] { return !window.isFullScreen(); }, 3000);
  EXPECT_FALSE(window.isFullScreen());
}

TEST(WindowSizeTest, BorrowWindowOpenedFromTheMenuGrowsWithTheFullScreenCabinet) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowInFullScreen(window);
  ASSERT_EQ(window.Painter().Surface().width(), 1440);

  double zoom = 0;
  QSize size, chipIcon;
  QTimer::singleShot(0, [&] {
    auto* borrow = dynamic_cast<BorrowDialog*>(QApplication::activeModalWidget());
    if (borrow == nullptr) return;
    zoom = borrow->Zoom();
    size = borrow->size();
    chipIcon = borrow->findChild<QPushButton*>(QStringLiteral("chipButton1"))->iconSize();
    borrow->reject();
  });
  FindAction(window, QStringLiteral("&Borrow"))->trigger();
  // 1440 / 800, which the 1920 x 1080 screen has room for.
  EXPECT_DOUBLE_EQ(zoom, 1.8) << "the borrow window did not open, or was not zoomed";
  EXPECT_EQ(size, QSize(1048, 540));
  EXPECT_EQ(chipIcon, QSize(119, 76));
}

TEST(WindowSizeTest, FullScreenKeepsEveryMenuWithinReach) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowInFullScreen(window);
  ASSERT_FALSE(window.menuBar()->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // The right mouse button and F10 show the menu bar's menus, in its order.
  QStringList menuBar;
  for (const QAction* action : window.menuBar()->actions()) menuBar.append(action->text());
  for (const bool byKey : {false, true}) {
    QStringList shown;
    QTimer poll;  // the pop-up runs its own event loop: looked for until it shows
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* popup = QApplication::activePopupWidget();
      if (popup == nullptr) return;
      for (const QAction* action : popup->actions()) shown.append(action->text());
      popup->close();
      poll.stop();
    });
    poll.start();
    // A pop-up just closed gives the window its focus back through the event queue: keys go to
    // it only once it is active again.
    ASSERT_TRUE(WaitUntilActive(window));
    if (byKey) {
      QTest::keyClick(window.View(), Qt::Key_F10);
    } else {
      QTest::mouseClick(window.View(), Qt::RightButton, {}, QPoint(960, 540));
    }
    WaitFor([&] { return !poll.isActive(); }, 2000);
    poll.stop();
    EXPECT_EQ(shown, menuBar) << (byKey ? "F10" : "right mouse button");
  }
  EXPECT_FALSE(window.State().Spinning) << "the right mouse button pressed the cabinet";

  // The menus' keys still work with the menu bar hidden.
  QString opened;
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      opened = dialog->windowTitle();
      dialog->close();
    }
  });
  ASSERT_TRUE(WaitUntilActive(window));
  QTest::keyClick(window.View(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(opened.isEmpty()) << "Ctrl+S opened nothing in full screen";
}

TEST(WindowSizeTest, ResizedTo1000x700TheWholeCabinetShowsAndSpinSpinsAtItsNewPlace) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowAndWaitIdle(window);
  const int before = window.Painter().Surface().width();
  window.resize(1000, 700);
  WaitFor([&] { return window.Painter().Surface().width() != before; }, 3000);
  EXPECT_EQ(window.size(), QSize(1000, 700));
  ExpectCabinetFillsTheView(window);
  EXPECT_LT(window.Painter().Surface().height(), 700);

  const int32_t spins = window.State().Spins;
  // Larger while the reels turn: the spin goes on at the new size, then STOP ends it.
  bool resizedMidSpin = false;
  std::unique_ptr<StopPresser> stop;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (resizedMidSpin || !window.Machine().SpinInProgress()) return;
    resizedMidSpin = true;
    window.resize(1400, 1000);
    stop = std::make_unique<StopPresser>(window.View());
  });
  watch.start();
  // The spin runs to its end inside the click.
  QTest::mouseClick(window.View(), Qt::LeftButton, {}, SpinCentre(window).toPoint());
  watch.stop();
  stop.reset();
  EXPECT_EQ(window.State().Spins, spins + 1) << "the click at SPIN did not spin";
  EXPECT_TRUE(resizedMidSpin);
  EXPECT_FALSE(window.Machine().SpinInProgress());
  WaitFor([&] { return window.size() == QSize(1400, 1000); }, 2000);
  ExpectCabinetFillsTheView(window);
}

TEST(WindowSizeTest, SizePlaceAndFullScreenAreRememberedApartFromTheSavedGames) {
  PrivateSettings settings;
  ModalWatcher watcher;
  const QRect placed(120, 90, 1100, 760);
  {
    MainWindow window;
    ShowAndWaitIdle(window);
    window.setGeometry(placed);
    WaitFor([&] { return window.geometry() == placed; }, 2000);
    window.close();
  }
  const QString remembered = settings.Path() + QStringLiteral("/zorvani/window.ini");
  ASSERT_TRUE(QFile::exists(remembered));
  for (const QString& ini : QDir(settings.Path()).entryList({QStringLiteral("*.ini")})) {
    QFile saved(settings.Path() + QLatin1Char('/') + ini);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saved.readAll().contains("Window")) << ini.toStdString();
  }
  {
    MainWindow window;
    ShowAndWaitIdle(window);
    EXPECT_EQ(window.geometry(), placed);
    ExpectCabinetFillsTheView(window);
    window.SetFullScreen(true);
    WaitFor([&] { return window.isFullScreen(); }, 2000);
    window.close();
  }
  {
    MainWindow window;
    ShowAndWaitIdle(window);
    WaitForFullScreenCabinet(window);
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(window.Painter().Surface().size(), QSize(1440, 1080));
    // Back from full screen, the window takes its remembered place again.
    // Back from full screen, the window takes its remembered place again (the offscreen
    // platform counts its two-pixel frame inconsistently after full screen: allowed for here).
    window.SetFullScreen(false);
    auto near = [&] {
      const QRect g = window.geometry();
      return std::abs(g.left() - placed.left()) <= 2 && std::abs(g.top() - placed.top()) <= 2 &&
             std::abs(g.width() - placed.width()) <= 4 &&
             std::abs(g.height() - placed.height()) <= 4;
    };
    WaitFor(near, 2000);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(near()) << window.geometry().width() << "x" << window.geometry().height();
  }
  // A place that is no longer on the screen (another monitor, a smaller screen) is not used.
  QSettings(remembered, QSettings::IniFormat)
      .setValue(QStringLiteral("Window/Position"), QPoint(4000, 3000));
  QSettings(remembered, QSettings::IniFormat).setValue(QStringLiteral("Window/FullScreen"), false);
  MainWindow window;
  ShowAndWaitIdle(window);
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

// window.ini as a player's editor, another version or a broken disk may leave it.
void WriteWindowIni(const PrivateSettings& settings, const QByteArray& window) {
  QDir().mkpath(settings.Path() + QStringLiteral("/zorvani"));
  QFile file(settings.Path() + QStringLiteral("/zorvani/window.ini"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("[Window]\n" + window);
}

// Where a window opens with nothing remembered, once its frame is known.
QRect OpeningPlaceOf(const MainWindow& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  return OpeningGeometry(window.screen()->availableGeometry(), margins, window.menuBar()->height());
}

TEST(WindowSizeTest, AnAbsurdRememberedPlaceOrSizeGivesWayToTheOpeningSize) {
  const char* const files[] = {
      "Position=@Point(2147483646 100)\nSize=@Size(1000 700)\n",
      "Position=@Point(-2147483648 -2147483648)\nSize=@Size(2147483647 2147483647)\n",
      "Position=@Point(100 100)\nSize=@Size(1 1)\n",
      "Position=@Point(100 100)\nSize=@Size(-800 600)\n",
      "Position=@Point(100 -59)\nSize=@Size(1000 700)\n",
      "Size=@Size(1000 700)\n",
  };
  for (const char* ini : files) {
    SCOPED_TRACE(ini);
    PrivateSettings settings;
    ModalWatcher watcher;
    WriteWindowIni(settings, ini);
    QSize opening;
    {
      MainWindow window;
      ShowAndWaitIdle(window);
      WaitFor([&] { return window.geometry() == OpeningPlaceOf(window); }, 2000);
      EXPECT_EQ(window.geometry(), OpeningPlaceOf(window));
      EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
      WaitFor(
          [&] {
            return window.Painter().Surface().width() == window.View()->FittingCabinetWidth();
          },
          2000);
      ExpectCabinetFillsTheView(window);
      opening = window.size();
      window.close();
    }
    // What is kept for the next run is a size the window can be played at.
    QSettings kept(settings.Path() + QStringLiteral("/zorvani/window.ini"), QSettings::IniFormat);
    EXPECT_EQ(kept.value(QStringLiteral("Window/Size")).toSize(), opening);
  }
}

TEST(WindowSizeTest, AWindowIniThatCannotBeWrittenIsToldOnceNamingTheFileAndTheReason) {
  PrivateSettings settings;
  ModalWatcher watcher;
  // A file where the game's settings folder belongs (a read-only folder would not stop root).
  QFile blocker(settings.Path() + QStringLiteral("/zorvani"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  MainWindow window;
  for (int run = 0; run < 2; ++run) {
    ShowAndWaitIdle(window);
    window.close();
    WaitFor([&] { return !window.isVisible(); }, 2000);
  }
  std::vector<std::string> told;
  for (const std::string& text : watcher.Texts())
    if (text.find("window.ini") != std::string::npos) told.push_back(text);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(
      told.front().find((settings.Path() + QStringLiteral("/zorvani/window.ini")).toStdString()),
      std::string::npos)
      << told.front();
  EXPECT_NE(told.front().find("Not a directory"), std::string::npos) << told.front();
}

TEST(HiDpiTest, DialogsZoomByTheCabinetsLogicalWidthAndDrawInDevicePixels) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowAndWaitIdle(window);
  ASSERT_DOUBLE_EQ(window.View()->devicePixelRatioF(), 2.0);
  const double expected =
      DialogZoomFor(window.Painter().Surface().width() / 2.0, BorrowDialog::DesignSize(),
                    window.screen()->availableGeometry().size());
  double zoom = 0;
  QSize iconSize, iconPixels;
  QTimer::singleShot(0, [&] {
    auto* borrow = dynamic_cast<BorrowDialog*>(QApplication::activeModalWidget());
    if (borrow == nullptr) return;
    zoom = borrow->Zoom();
    const auto* chip = borrow->findChild<QPushButton*>(QStringLiteral("chipButton2"));
    iconSize = chip->iconSize();
    iconPixels = chip->icon().pixmap(iconSize, 2.0).size();
    borrow->reject();
  });
  FindAction(window, QStringLiteral("&Borrow"))->trigger();
  // The cabinet's width in the window system's pixels, not its device pixels: the dialog's own
  // fonts and places are in those, and the density doubles them again.
  EXPECT_DOUBLE_EQ(zoom, expected);
  EXPECT_LT(zoom, 1.5);
  // The chips are painted with the display's device pixels, not enlarged by the window system.
  EXPECT_LE(std::abs(iconPixels.width() - 2 * iconSize.width()), 1);
  EXPECT_LE(std::abs(iconPixels.height() - 2 * iconSize.height()), 1);
}

TEST(HiDpiTest, BackBufferHasTheWindowsDevicePixels) {
  PrivateSettings settings;
  ModalWatcher watcher;
  MainWindow window;
  ShowAndWaitIdle(window);
  const CabinetView& view = *window.View();
  ASSERT_DOUBLE_EQ(view.devicePixelRatioF(), 2.0);
  const QImage& surface = window.Painter().Surface();
  const QRectF cabinet = view.CabinetRect();
  // Twice the logical size: the cabinet is drawn at full resolution, not upscaled from half.
  EXPECT_EQ(surface.width(), qRound(cabinet.width() * 2));
  EXPECT_GT(surface.width(), 1600);
  ExpectCabinetFillsTheView(window);
  // On screen every device pixel is the surface's own: one-pixel details (the digits' edges, the
  // emblem's outline) survive as one pixel.
  const QImage shown =
      const_cast<CabinetView&>(view).grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), view.DeviceSize());
  const QRect onScreen(QPoint(qRound(cabinet.left() * 2), qRound(cabinet.top() * 2)),
                       surface.size());
  EXPECT_EQ(shown.copy(onScreen), surface.convertToFormat(QImage::Format_RGB32));
  // The digits and the emblem keep their own size in the window system's pixels.
  EXPECT_EQ(window.Painter().MeterDigits().GlyphHeight(), 2 * 21);
  EXPECT_EQ(window.Painter().EmblemSize(), window.Assets().Logo.size() * 2);
  // A click lands on the surface pixel under it.
  EXPECT_EQ(view.ToCabinet(cabinet.topLeft() + QPointF(10.25, 20.75)), QPoint(20, 41));
}

}  // namespace
}  // namespace zorvani
