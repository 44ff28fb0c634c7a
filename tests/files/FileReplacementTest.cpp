// Replacing a file: in one step or not at all, never through a link planted at its name, and what
// a killed run leaves behind is cleared by the next, and nothing else.
#include "FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ScratchFolder.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public testing::ScratchFolder {
 protected:
  static std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) names.insert(entry.path().filename());
    return names;
  }
};

// The id of a process that has ended.
long EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FileReplacementTest, ReplacesInOneStepKeepingTheModeAndLeavesNothingBeside) {
  const fs::path target = root_ / "art.cache";
  WriteText(target, "old");
  ::chmod(target.c_str(), 0640);
  {
    FileReplacement replacement(target.string());
    ASSERT_TRUE(replacement.Append("new "));
    ASSERT_TRUE(replacement.Append("contents"));
    EXPECT_EQ(ReadText(target), "old");  // nothing shows before the commit
    ASSERT_TRUE(replacement.Commit());
  }
  EXPECT_EQ(ReadText(target), "new contents");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), std::set<std::string>{"art.cache"});
}

TEST_F(FileReplacementTest, WithoutCommitTheOldFileStaysAndTheTemporaryGoes) {
  const fs::path target = root_ / "art.cache";
  WriteText(target, "old");
  {
    FileReplacement replacement(target.string());
    ASSERT_TRUE(replacement.Append("half of it"));
  }
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"art.cache"});
}

TEST_F(FileReplacementTest, RefusedWhereItCannotWriteAndErrnoSaysWhy) {
  FileReplacement replacement((root_ / "no such folder" / "file").string());
  EXPECT_FALSE(replacement.Append("x"));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(replacement.Commit());
  EXPECT_FALSE(ReplaceFileContents((root_ / "no such folder" / "file").string(), "x"));
}

// A link planted at the target's name, or at the name of the temporary file, is never written
// through: the link itself is replaced, and the file it points to keeps its contents.
TEST_F(FileReplacementTest, ALinkPlantedAtEitherNameIsNotWrittenThrough) {
  const fs::path victim = root_ / "victim";
  WriteText(victim, "precious");
  const fs::path target = root_ / "window.ini";
  fs::create_symlink(victim, target);
  fs::create_symlink(victim, TemporaryFileName(target.string(), ::getpid(), 0));

  ASSERT_TRUE(ReplaceFileContents(target.string(), "replaced"));
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(ReadText(target), "replaced");
  EXPECT_EQ(ReadText(victim), "precious");

  // A link to a file that is read-only does not make the replacement refused either.
  fs::remove(target);
  fs::create_symlink(victim, target);
  ::chmod(victim.c_str(), 0444);
  EXPECT_TRUE(ReplaceFileContents(target.string(), "again"));
  EXPECT_EQ(ReadText(target), "again");
  EXPECT_EQ(ReadText(victim), "precious");
}

TEST_F(FileReplacementTest, StaleTemporaryFilesOfThisFileAreRemovedAndNothingElse) {
  const std::string target = (root_ / "zorvani.ini").string();
  WriteText(target, "[CurrentGame]\n");
  const long ended = EndedProcess();
  const long alive = static_cast<long>(::getppid());
  const std::string endedTemp = BaseName(TemporaryFileName(target, ended, 0));
  const std::string ownTemp = BaseName(TemporaryFileName(target, ::getpid(), 3));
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
  for (const std::string& name : kept) WriteText(root_ / name, "x");
  WriteText(root_ / endedTemp, "[Curr");
  WriteText(root_ / ownTemp, "[Curr");

  EXPECT_EQ(RemoveStaleTemporaryFiles(target), 2u);
  EXPECT_EQ(Names(), kept);
  EXPECT_EQ(RemoveStaleTemporaryFiles((root_ / "no such folder" / "zorvani.ini").string()), 0u);
}

TEST_F(FileReplacementTest, BackupCopyIsMadeOnceADayWithTheFilesMode) {
  const fs::path target = root_ / "zorvani.ini";
  WriteText(target, "new");
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(KeepBackupCopy(target.string(), "first", "2026-12-13"));
  ASSERT_TRUE(KeepBackupCopy(target.string(), "second", "2026-12-13"));
  ASSERT_TRUE(KeepBackupCopy(target.string(), "third", "2026-12-14"));
  EXPECT_EQ(ReadText(root_ / "zorvani.ini.bak-2026-12-13"), "first");
  EXPECT_EQ(ReadText(root_ / "zorvani.ini.bak-2026-12-14"), "third");
  EXPECT_EQ(fs::status(root_ / "zorvani.ini.bak-2026-12-13").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), (std::set<std::string>{"zorvani.ini", "zorvani.ini.bak-2026-12-13",
                                            "zorvani.ini.bak-2026-12-14"}));
  EXPECT_EQ(BackupDate().size(), 10u);
}

}  // namespace
}  // namespace zorvani
