// Zorvani Slots: the program entry runs the main window until it closes.

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <chrono>
#include <cstdio>

#include "MainWindow.h"
#include "QuitOnSignal.h"
#include "SkinExport.h"

namespace {

// For start-up measurements only: with ZORVANI_FIRST_PAINT_REPORT set, the program prints the
// wall-clock time of its first painted frame and its peak memory, then quits.
class FirstPaintReporter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      QMetaObject::invokeMethod(
          this,
          [] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("first-paint-epoch-ns=%lld peak-rss-kb=%ld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                        usage.ru_maxrss);
            std::fflush(stdout);
            QApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  // Runs without a window (or a display).
  if (const std::optional<int> exported = zorvani::RunSkinExport(argc, argv)) return *exported;
  QApplication application(argc, argv);
  // The application's title. Not set as the display name, which Qt would append to the window
  // caption: the caption is the game's title alone.
  QApplication::setApplicationName(QStringLiteral("Zorvani Slots"));
  using namespace zorvani;
  MainWindow window;
  FirstPaintReporter reporter;
  if (qEnvironmentVariableIsSet("ZORVANI_FIRST_PAINT_REPORT")) {
    window.centralWidget()->installEventFilter(&reporter);
  }
  CloseWindowOnQuitSignals(window);
  window.show();
  return QApplication::exec();
}
