/*
 * Checks that ProgramPathsOf splits an executable path into a name and a directory. The name is
 * the file name with only its last extension removed, so a leading-dot name stays whole. The
 * directory always ends in a slash and is "./" for a bare name. The test binary must be named
 * storage_tests for the second test to find itself.
 */
#include "ProgramPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zorvani {
namespace {

namespace fs = std::filesystem;

TEST(ProgramPathsTest, NameIsTheFileNameLessItsExtensionAndDirEndsInASlash) {
  const struct {
    const char* path;
    const char* name;
    const char* dir;
  } cases[] = {
      {"/usr/games/zorvani", "zorvani", "/usr/games/"},
      {"/opt/slots/Slots.exe", "Slots", "/opt/slots/"},
      {"/opt/slots/Slots.EXE", "Slots", "/opt/slots/"},
      {"build/bin/my.slots.bin", "my.slots", "build/bin/"},
      {"/opt/.hidden", ".hidden", "/opt/"},
      {"/opt/dotted.dir/zorvani", "zorvani", "/opt/dotted.dir/"},
      {"/zorvani", "zorvani", "/"},
      {"zorvani", "zorvani", "./"},
  };
  for (const auto& c : cases) {
    const ProgramPaths paths = ProgramPathsOf(c.path);
    EXPECT_EQ(paths.ProgramName, c.name) << c.path;
    EXPECT_EQ(paths.ProgramDir, c.dir) << c.path;
  }
  // The saved-games file is named after the program with ".ini" appended.
  EXPECT_EQ(SavedGamesFileName("zorvani"), "zorvani.ini");
}

TEST(ProgramPathsTest, TheRunningExecutableIsFound) {
  const std::string path = CurrentExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(fs::is_regular_file(path)) << path;
  const ProgramPaths paths = ProgramPathsOf(path);
  EXPECT_EQ(paths.ProgramName, "storage_tests");
  EXPECT_TRUE(fs::exists(paths.ProgramDir + "storage_tests"));
}

}  // namespace
}  // namespace zorvani
