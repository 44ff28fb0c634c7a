// Replacing a file: what a killed run leaves behind is cleared by the next, and nothing else.
#include "FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "StorageFixture.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;
using testing::DirectoryNames;
using testing::ReadText;
using testing::WriteText;

class FileReplacementTest : public testing::StorageFixture {};

// The id of a process that has ended.
long EndedProcess() {
  // The child exits at once through _Exit, which skips atexit handlers and the test framework's
  // teardown. waitpid then reaps it, so the returned id names a process that has ended.
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FileReplacementTest, StaleTemporaryFilesOfThisFileAreRemovedAndNothingElse) {
  const std::string target = (config_ / "zorvani.ini").string();
  WriteText(target, "[CurrentGame]\n");
  // The test's parent process stays alive while the test runs, giving an id whose temporary file
  // must be left alone.
  const long ended = EndedProcess();
  const long alive = static_cast<long>(::getppid());
  const std::string endedTemp = BaseName(TemporaryFileName(target, ended, 0));
  const std::string ownTemp = BaseName(TemporaryFileName(target, ::getpid(), 3));
  // Each kept name is close to a stale temporary file but differs in one way: a live process,
  // another target, no counter, a non-numeric id, an extra suffix, no leading dot, or a backup.
  // None of these may be removed.
  const std::set<std::string> kept = {
      "zorvani.ini",
      BaseName(TemporaryFileName(target, alive, 0)),  // a save going on in another copy
      ".other.ini." + std::to_string(ended) + ".0.tmp",
      ".zorvani.ini." + std::to_string(ended) + ".tmp",
      ".zorvani.ini.x.0.tmp",
      ".zorvani.ini." + std::to_string(ended) + ".0.tmp.keep",
      "zorvani.ini." + std::to_string(ended) + ".0.tmp",
      "zorvani.ini.bak-2026-01-01",
  };
  for (const std::string& name : kept) WriteText(config_ / name, "x");
  WriteText(config_ / endedTemp, "[Curr");
  WriteText(config_ / ownTemp, "[Curr");

  // Exactly two files go: the ended process's temporary file and this process's own with counter
  // 3. A folder that does not exist removes nothing and gives 0.
  EXPECT_EQ(RemoveStaleTemporaryFiles(target), 2u);
  EXPECT_EQ(DirectoryNames(config_), kept);
  EXPECT_EQ(RemoveStaleTemporaryFiles((root_ / "no such folder" / "zorvani.ini").string()), 0u);
}

TEST_F(FileReplacementTest, BackupCopyIsMadeOnceADayWithTheFilesMode) {
  const fs::path target = config_ / "zorvani.ini";
  WriteText(target, "new");
  ::chmod(target.c_str(), 0640);
  // A second copy on the same day leaves the first day's copy as it was, holding "first", while a
  // new day gets its own copy. Each copy takes the file's 0640 mode.
  ASSERT_TRUE(KeepBackupCopy(target.string(), "first", "2026-12-13"));
  ASSERT_TRUE(KeepBackupCopy(target.string(), "second", "2026-12-13"));
  ASSERT_TRUE(KeepBackupCopy(target.string(), "third", "2026-12-14"));
  EXPECT_EQ(ReadText(config_ / "zorvani.ini.bak-2026-12-13"), "first");
  EXPECT_EQ(ReadText(config_ / "zorvani.ini.bak-2026-12-14"), "third");
  EXPECT_EQ(fs::status(config_ / "zorvani.ini.bak-2026-12-13").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(DirectoryNames(config_),
            (std::set<std::string>{"zorvani.ini", "zorvani.ini.bak-2026-12-13",
                                   "zorvani.ini.bak-2026-12-14"}));
  // BackupDate has ten characters, the same length as the dates passed in above.
  EXPECT_EQ(BackupDate().size(), 10u);
}

}  // namespace
}  // namespace zorvani
