#include "ProgramPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageFixture.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;
using testing::WriteText;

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

class FindFileNoCaseTest : public testing::StorageFixture {};

TEST_F(FindFileNoCaseTest, FindsARegularFileWhateverTheCaseOfItsName) {
  const struct {
    const char* label;
    std::vector<std::string> files;
    std::vector<std::string> directories;
    const char* wanted;
    const char* found;  // "" when none
  } cases[] = {
      {"exact name", {"Testing.ini"}, {}, "Testing.ini", "Testing.ini"},
      {"other case", {"testing.INI"}, {}, "Testing.ini", "testing.INI"},
      {"exact preferred",
       {"TESTING.INI", "Testing.ini", "testing.ini"},
       {},
       "Testing.ini",
       "Testing.ini"},
      {"first in byte order", {"testing.ini", "TESTING.ini"}, {}, "Testing.ini", "TESTING.ini"},
      {"directories do not count", {}, {"Testing.ini", "testing.INI"}, "Testing.ini", ""},
      {"similar names do not count",
       {"Testing.ini.bak", "Testing.in", "xTesting.ini"},
       {},
       "Testing.ini",
       ""},
      {"empty directory", {}, {}, "Testing.ini", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path dir = root_ / "case";
    fs::remove_all(dir);
    fs::create_directory(dir);
    for (const std::string& file : c.files) WriteText(dir / file, "x");
    for (const std::string& sub : c.directories) fs::create_directory(dir / sub);

    const std::string expected = *c.found == '\0' ? "" : (dir / c.found).string();
    EXPECT_EQ(FindFileNoCase(dir.string(), c.wanted), expected);
    EXPECT_EQ(FindFileNoCase(dir.string() + "/", c.wanted),
              *c.found == '\0' ? "" : dir.string() + "/" + c.found);
  }
  EXPECT_EQ(FindFileNoCase((root_ / "missing").string(), "Testing.ini"), "");
}

}  // namespace
}  // namespace zorvani
