// The default printer from a print service of the test's own: cupsd with its own configuration,
// folders and socket, raw queues that print to /dev/null. The server's default, the player's
// own default (lpoptions -d, kept in a private HOME), a change to either seen at the next
// question, and a service that is stopped or hangs.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "DefaultPrinter.h"

extern char** environ;

namespace zorvani {
namespace {

using std::chrono::milliseconds;

// A program on the PATH or in the system folders root's PATH has; empty when not installed.
std::string FindTool(const char* name) {
  std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  path += ":/usr/sbin:/sbin";
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t to = std::min(path.find(':', from), path.size());
    const std::string candidate = path.substr(from, to - from) + "/" + name;
    if (to > from && access(candidate.c_str(), X_OK) == 0) return candidate;
    from = to + 1;
  }
  return {};
}

bool WriteText(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

class PrivatePrintService : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"cupsd", "lpadmin", "lpoptions", "lpstat"}) {
      if (FindTool(tool).empty()) {
        GTEST_SKIP() << tool << " is not installed (packages cups-daemon and cups-client, "
                     << "listed in scripts/packages.txt)";
      }
    }
    ASSERT_TRUE(dir_.isValid());
    const QString root = dir_.path();
    for (const char* folder : {"server", "spool", "cache", "state", "tmp", "log", "home"}) {
      ASSERT_TRUE(QDir(root).mkpath(QString::fromLatin1(folder)));
    }
    socket_ = (root + QStringLiteral("/cups.sock")).toStdString();
    ASSERT_TRUE(WriteText(root + QStringLiteral("/cupsd.conf"),
                          QStringLiteral("Listen %1\nLogLevel warn\nBrowsing Off\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n"
                                         "</Location>\n<Location /admin>\n  Order allow,deny\n"
                                         "  Allow all\n</Location>\n")
                              .arg(QString::fromStdString(socket_))));
    ASSERT_TRUE(WriteText(
        root + QStringLiteral("/cups-files.conf"),
        QStringLiteral("ServerRoot %1/server\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                       "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                       "AccessLog %1/log/access_log\nPageLog %1/log/page_log\nFileDevice Yes\n")
            .arg(root)));

    // The tools and libcups reach this service alone, and the player's files are the test's.
    for (const char* name : {"LPDEST", "PRINTER", "CUPS_SERVER", "HOME"}) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt});
      qunsetenv(name);
    }
    qputenv("CUPS_SERVER", QByteArray::fromStdString(socket_));
    qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());

    const std::string cupsd = FindTool("cupsd");
    const std::string conf = (root + QStringLiteral("/cupsd.conf")).toStdString();
    const std::string files = (root + QStringLiteral("/cups-files.conf")).toStdString();
    const char* argv[] = {cupsd.c_str(), "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    ASSERT_EQ(posix_spawn(&cupsd_, cupsd.c_str(), nullptr, nullptr, const_cast<char**>(argv),
                          environ),
              0);
    // A service just started may answer before it takes administration: each step is asked
    // again until it is done, within a limit only a broken service reaches.
    ASSERT_TRUE(RunUntilDone("lpstat -r")) << "cupsd did not start";
    ASSERT_TRUE(RunUntilDone("lpadmin -p Front_Desk -E -v file:/dev/null -D 'Front Desk Laser'"));
    ASSERT_TRUE(RunUntilDone("lpadmin -p Back_Office -E -v file:/dev/null -D 'Back Office Inkjet'"));
    ASSERT_TRUE(RunUntilDone("lpadmin -p Side_Room -E -v file:/dev/null"));  // no description
  }

  static bool RunUntilDone(const std::string& command) {
    QElapsedTimer clock;
    clock.start();
    while (Run(command) != 0) {
      if (clock.elapsed() > 30000) {
        // What the tool said, for the report.
        std::system((command + " >&2").c_str());
        return false;
      }
      QThread::msleep(50);
    }
    return true;
  }

  void TearDown() override {
    StopService();
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name, *value);
      } else {
        qunsetenv(name);
      }
    }
  }

  void StopService() {
    if (cupsd_ <= 0) return;
    kill(cupsd_, SIGCONT);
    kill(cupsd_, SIGTERM);
    waitpid(cupsd_, nullptr, 0);
    cupsd_ = 0;
  }

  static int Run(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Asks as the sponsor window does, and times the answer.
  QString Ask() {
    QElapsedTimer clock;
    clock.start();
    const QString name = lookup_.DefaultPrinterName();
    elapsedMs_ = clock.elapsed();
    return name;
  }

  QTemporaryDir dir_;
  std::string socket_;
  pid_t cupsd_ = 0;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
  // One look-up for the whole test, as the main window keeps one for every opening.
  DefaultPrinterLookup lookup_{AskCupsForDefaultPrinter, milliseconds(3000)};
  qint64 elapsedMs_ = 0;
};

TEST_F(PrivatePrintService, PlayersOwnDefaultWinsAndEveryChangeIsSeen) {
  struct Step {
    const char* change;    // run before asking
    const char* expected;  // what the sponsor window shows
  };
  const Step steps[] = {
      {"true", "None"},  // printers, but no default anywhere
      {"lpadmin -d Front_Desk", "Front Desk Laser"},
      {"lpoptions -d Back_Office", "Back Office Inkjet"},  // the player's choice wins
      {"lpadmin -d Side_Room", "Back Office Inkjet"},      // over any server default
      {"lpoptions -d Side_Room", "Side_Room"},             // no description: the queue's name
      {"rm \"$HOME/.cups/lpoptions\"", "Side_Room"},       // back to the server's default
      {"lpadmin -d Front_Desk", "Front Desk Laser"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    ASSERT_EQ(Run(step.change), 0);
    EXPECT_EQ(Ask().toStdString(), step.expected);
  }
}

TEST_F(PrivatePrintService, ServiceThatHangsOrIsStoppedNeverHoldsUpTheWindow) {
  ASSERT_EQ(Run("lpadmin -d Front_Desk"), 0);
  DefaultPrinterLookup impatient(AskCupsForDefaultPrinter, milliseconds(300));
  EXPECT_EQ(impatient.DefaultPrinterName(), QStringLiteral("Front Desk Laser"));

  // A service that takes the connection and never answers: each opening waits its limit only,
  // and the one question stays the only one.
  ASSERT_EQ(kill(cupsd_, SIGSTOP), 0);
  for (int opening = 0; opening < 3; ++opening) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(impatient.DefaultPrinterName(), QStringLiteral("None")) << opening;
    EXPECT_LT(clock.elapsed(), 2000) << opening;
  }
  EXPECT_EQ(impatient.QuestionsAsked(), 2);

  // Going on again, the service answers the question it held, and the next opening shows it.
  ASSERT_EQ(kill(cupsd_, SIGCONT), 0);
  QElapsedTimer clock;
  clock.start();
  QString name;
  while ((name = impatient.DefaultPrinterName()) != QStringLiteral("Front Desk Laser") &&
         clock.elapsed() < 60000) {
    QThread::msleep(100);
  }
  EXPECT_EQ(name, QStringLiteral("Front Desk Laser"));

  // A stopped service: no printer, at once.
  StopService();
  EXPECT_EQ(Ask(), QStringLiteral("None"));
  EXPECT_LT(elapsedMs_, 2000);
}

}  // namespace
}  // namespace zorvani
