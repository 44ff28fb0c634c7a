// Zorvani Slots: the program entry runs the main window until it closes.

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "AppInfo.h"
#include "CommandLine.h"
#include "GameIcon.h"
#include "MainWindow.h"
#include "ProcessMemory.h"
#include "ProgramPaths.h"
#include "QuitOnSignal.h"
#include "SkinExport.h"

namespace {

// For start-up measurements only: with ZORVANI_FIRST_PAINT_REPORT set, the program prints the
// wall-clock time of its first painted frame, its peak memory and CPU time so far, then quits. Set
// to "sharp", it goes on until the cabinet has been painted with its built-in pictures rendered at
// its size, prints that time too, then quits. Set to "settled", it watches the cabinet's paints
// for the first four seconds and prints the time of the last one (when start-up refits and
// sharper pictures have all been shown) and how many there were, then quits.
void PrintReport(const char* what) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // CPU time (all threads) tells start-up work apart from waiting on a busy machine.
  const long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
                     usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  std::printf(
      "%s-epoch-ns=%lld peak-rss-kb=%ld cpu-us=%ld\n", what,
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
      usage.ru_maxrss, cpuUs);
  std::fflush(stdout);
}

class FirstPaintReporter : public QObject {
 public:
  explicit FirstPaintReporter(bool waitForSharpArt) : waitForSharpArt_(waitForSharpArt) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            PrintReport("first-paint");
            if (!waitForSharpArt_) QApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool waitForSharpArt_;
  bool reported_ = false;
};

class LastPaintReporter : public QObject {
 public:
  static constexpr int kWatchMs = 4000;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints_;
      last_ = std::chrono::system_clock::now().time_since_epoch();
    }
    return QObject::eventFilter(watched, event);
  }

 public:
  void Print() const {
    std::printf(
        "last-paint-epoch-ns=%lld paints=%d\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(last_).count()),
        paints_);
    std::fflush(stdout);
  }

 private:
  int paints_ = 0;
  std::chrono::system_clock::duration last_{};
};

// The program's name as the player typed it, for messages.
std::string_view ProgramName(const char* argv0) {
  const std::string_view path = argv0 != nullptr && *argv0 != '\0' ? argv0 : "zorvani";
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Answers --help, --version, --export-skin and a command line it cannot read without starting
// the window system; returns the exit code, or -1 to go on and play.
int AnswerCommandLine(int argc, char* argv[]) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const zorvani::CommandLine line = zorvani::ParseCommandLine(arguments);
  const std::string_view program = ProgramName(argv[0]);
  switch (line.action) {
    case zorvani::CommandLine::Action::Play:
      return -1;
    case zorvani::CommandLine::Action::ShowHelp:
      std::fputs(zorvani::HelpText(program).c_str(), stdout);
      return 0;
    case zorvani::CommandLine::Action::ShowVersion:
      std::fputs(zorvani::VersionText().c_str(), stdout);
      return 0;
    case zorvani::CommandLine::Action::ExportSkin:
      return zorvani::RunSkinExport(line.folder, line.force, program);
    case zorvani::CommandLine::Action::Refuse:
      break;
  }
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
               line.error.c_str());
  std::fputs(zorvani::UsageLine(program).c_str(), stderr);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const int exitCode = AnswerCommandLine(argc, argv); exitCode >= 0) return exitCode;
  zorvani::ReturnLargeBlocksWhenFreed();

  // On X11 the window's class instance is the application id (unless the player gives -name), so
  // that desktops match the window with its menu entry; Wayland takes the desktop file name.
  std::vector<char*> qtArguments(argv, argv + argc);
  std::string nameOption = "-name", appId(zorvani::kAppId);
  const bool named = std::any_of(argv + 1, argv + argc, [](const char* argument) {
    const std::string_view text(argument);
    return text == "-name" || text == "--name";
  });
  if (!named) {
    qtArguments.insert(qtArguments.begin() + 1, {nameOption.data(), appId.data()});
  }
  int qtArgc = static_cast<int>(qtArguments.size());
  qtArguments.push_back(nullptr);
  QApplication application(qtArgc, qtArguments.data());
  const QString desktopId = QString::fromUtf8(appId.data(), static_cast<qsizetype>(appId.size()));
  QGuiApplication::setDesktopFileName(desktopId);
  // The icon installed for the menu entry (X11 shows the window's own; Wayland finds it through
  // the desktop file's name).
  QApplication::setWindowIcon(zorvani::GameIcon(
      QString::fromStdString(zorvani::ProgramPathsOf(zorvani::CurrentExecutablePath()).ProgramDir),
      desktopId));
  QApplication::setApplicationVersion(QString::fromUtf8(
      zorvani::kVersion.data(), static_cast<qsizetype>(zorvani::kVersion.size())));
  // The application's title. Not set as the display name, which Qt would append to the window
  // caption: the caption is the game's title alone.
  QApplication::setApplicationName(QStringLiteral("Zorvani Slots"));
  using namespace zorvani;
  MainWindow window;
  const QString reportMode = qEnvironmentVariable("ZORVANI_FIRST_PAINT_REPORT");
  const bool waitForSharpArt = reportMode == QStringLiteral("sharp");
  FirstPaintReporter reporter(waitForSharpArt);
  LastPaintReporter lastPaint;
  if (reportMode == QStringLiteral("settled")) {
    window.centralWidget()->installEventFilter(&lastPaint);
    QTimer::singleShot(LastPaintReporter::kWatchMs, [&lastPaint] {
      lastPaint.Print();
      QApplication::quit();
    });
  } else if (qEnvironmentVariableIsSet("ZORVANI_FIRST_PAINT_REPORT")) {
    window.centralWidget()->installEventFilter(&reporter);
  }
  if (waitForSharpArt) {
    window.SetSharpArtListener([] {
      PrintReport("sharp-art");
      QApplication::quit();
    });
    QTimer::singleShot(60000, [] { QApplication::quit(); });  // never waits for ever
  }
  CloseWindowOnQuitSignals(window);
  window.show();
  return QApplication::exec();
}
