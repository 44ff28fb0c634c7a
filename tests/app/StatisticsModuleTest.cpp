// The statistics window comes from its module, loaded when the player first opens it: the real
// module from its place beside the program, with the game's own exact figures; a module that is
// missing, broken, from another version or not the game's is told once a try, and the game goes
// on without the window.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "AppInfo.h"
#include "AppTestSupport.h"
#include "BuiltExactFigures.h"
#include "CallLog.h"
#include "FakeMessages.h"
#include "GameState.h"
#include "IniFile.h"
#include "ProgramPaths.h"
#include "StatisticsKeeper.h"
#include "StatisticsModule.h"

namespace zorvani {
namespace {

using testing::PrivateSettings;

QString GameModule() {
  return StatisticsModule::PathFromProgram(ProgramPathsOf(CurrentExecutablePath()).ProgramDir);
}

// A keeper as the main window has it, with its messages recorded.
struct KeeperAt {
  explicit KeeperAt(const QString& modulePath)
      : keeper(state, savedGames, messages, &parent, [](QSize) { return 1.0; }, modulePath) {}

  std::vector<std::string> Told() const { return log.Lines(); }

  PrivateSettings settings;
  GameState state;
  IniFile savedGames{"statistics_module_test.ini"};
  fakes::CallLog log;
  fakes::FakeMessages messages{log};
  QWidget parent;
  StatisticsKeeper keeper;
};

TEST(StatisticsModuleTest, TheGamesModuleOpensTheWindowWithTheGamesExactFigures) {
  // As the program does at start; the module's own copy of the engine has no figures.
  UseGameExactFigures(BuiltExactFigures());
  KeeperAt at(GameModule());
  at.keeper.ShowWindow();
  ASSERT_NE(at.keeper.Window(), nullptr) << (at.Told().empty() ? "" : at.Told().front());
  QWidget& window = at.keeper.Window()->Window();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.parentWidget(), &at.parent);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistics"));
  const auto* exact = window.findChild<QLabel*>(QStringLiteral("exactReturn"));
  ASSERT_NE(exact, nullptr);
  EXPECT_TRUE(exact->text().contains(QStringLiteral("Exact hit frequency"))) << exact->text().toStdString();
  EXPECT_EQ(at.keeper.Window()->Figure(QStringLiteral("Paid spins"), 0), QStringLiteral("0"));
  // Opened again: the same window.
  at.keeper.ShowWindow();
  EXPECT_EQ(&at.keeper.Window()->Window(), &window);
  EXPECT_TRUE(at.Told().empty());
}

TEST(StatisticsModuleTest, AModuleThatCannotBeUsedIsToldOnEveryTry) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("zorvani-statistics.so"));
  const QString notALibrary = dir.filePath(QStringLiteral("text/zorvani-statistics.so"));
  QDir(dir.path()).mkpath(QStringLiteral("text"));
  {
    QFile text(notALibrary);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a shared object\n");
  }
  const QString oldVersion = QStringLiteral(ZORVANI_OLD_VERSION_MODULE);
  const QString noEntry = QStringLiteral(ZORVANI_NO_ENTRY_MODULE);
  const QString version = QString::fromUtf8(kVersion.data(), static_cast<qsizetype>(kVersion.size()));
  const struct {
    QString path;
    QString reason;  // empty: the system's own words, which name the file
  } cases[] = {
      {missing, missing + QStringLiteral(" is missing.")},
      {notALibrary, {}},
      {oldVersion, oldVersion + QStringLiteral(" belongs to version 0.1 of the game, not to version ") +
                       version + QStringLiteral(".")},
      {noEntry, noEntry + QStringLiteral(" is not the game's statistics module.")},
  };
  const std::string told = "Message The statistics window could not be opened: ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    KeeperAt at(c.path);
    at.keeper.ShowWindow();
    at.keeper.ShowWindow();
    EXPECT_EQ(at.keeper.Window(), nullptr);
    ASSERT_EQ(at.Told().size(), 2u);
    EXPECT_EQ(at.Told()[0], at.Told()[1]);
    if (c.reason.isEmpty()) {
      EXPECT_TRUE(at.Told()[0].starts_with(told)) << at.Told()[0];
      EXPECT_NE(at.Told()[0].find(c.path.toStdString()), std::string::npos) << at.Told()[0];
    } else {
      EXPECT_EQ(at.Told()[0], told + c.reason.toStdString());
    }
    // The statistics are kept all the same.
    at.keeper.RecordBorrowing(100);
    EXPECT_EQ(at.keeper.Statistics().Session().borrowed, 100);
  }
}

TEST(StatisticsModuleTest, AModuleThatTurnsUpLaterIsUsed) {
  UseGameExactFigures(BuiltExactFigures());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("zorvani-statistics.so"));
  KeeperAt at(path);
  at.keeper.ShowWindow();
  EXPECT_EQ(at.Told().size(), 1u);
  ASSERT_TRUE(QFile::copy(GameModule(), path));
  at.keeper.ShowWindow();
  ASSERT_NE(at.keeper.Window(), nullptr);
  EXPECT_TRUE(at.keeper.Window()->Window().isVisible());
  EXPECT_EQ(at.Told().size(), 1u);
}

}  // namespace
}  // namespace zorvani
