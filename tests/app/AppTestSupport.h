#pragma once
// What the main window's tests share: message boxes closed as they open, saved games and skins in
// a folder of the test's own, finding a menu command, waiting on the event loop, and STOP pressed
// over and over so that spins end quickly.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorvani::testing {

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

// Each test keeps its saved games, its remembered skin and the player's skins in a directory of
// its own.
class PrivateSettings {
 public:
  PrivateSettings() {
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", dir_.filePath(QStringLiteral("cache")).toUtf8());
  }
  ~PrivateSettings() {
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
  }
  QString Path() const { return dir_.path(); }
  // The folder of the player's skin `name`, made empty; ends in '/'.
  QString PlayerSkin(const QString& name) const {
    const QString path = dir_.filePath(QStringLiteral("data/zorvani/skins/") + name);
    QDir().mkpath(path);
    return path + QLatin1Char('/');
  }

 private:
  QTemporaryDir dir_;
};

inline QAction* FindAction(QWidget& window, const QString& text) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// Processes events until `done`, for which `usualMs` is ample on a quiet machine. A loaded
// machine or the sanitized build may take many times as long, and the wait returns as soon as it
// is done, so the limit is only there for a test that fails: ten times the usual.
inline void WaitFor(const std::function<bool()>& done, int usualMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10 * int64_t{usualMs}) QTest::qWait(10);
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

}  // namespace zorvani::testing
