// FindFileNoCase: which file a name finds in one folder; FindFileInFolders: in the first of
// several.
#include "FileSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;

class FindFileNoCaseTest : public testing::ScratchFolder {};

// The expected cases show the rules. An exact match wins. Otherwise the first match in byte order
// wins: "TESTING.ini" comes before "testing.ini" because 'T' (0x54) sorts before 't' (0x74).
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
      {"a folder of the exact name gives way to a file of another case",
       {"TESTING.INI"},
       {"Testing.ini"},
       "Testing.ini",
       "TESTING.INI"},
      {"similar names do not count",
       {"Testing.ini.bak", "Testing.in", "xTesting.ini"},
       {},
       "Testing.ini",
       ""},
      {"empty directory", {}, {}, "Testing.ini", ""},
      {"an empty name finds nothing", {"Testing.ini"}, {}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path dir = root_ / "case";
    // The folder is emptied and remade for each case so files from the previous case cannot match.
    fs::remove_all(dir);
    fs::create_directory(dir);
    for (const std::string& file : c.files) WriteText(dir / file, "x");
    for (const std::string& sub : c.directories) fs::create_directory(dir / sub);

    // An empty found means no file, so the expected result is "" and not the folder joined with an
    // empty name.
    const std::string expected = *c.found == '\0' ? "" : (dir / c.found).string();
    EXPECT_EQ(FindFileNoCase(dir.string(), c.wanted), expected);
    // With a trailing slash, the result must keep the caller's spelling of the folder and not
    // double the slash.
    EXPECT_EQ(FindFileNoCase(dir.string() + "/", c.wanted),
              *c.found == '\0' ? "" : dir.string() + "/" + c.found);
  }
  // A folder that does not exist yields "" and does not fail.
  EXPECT_EQ(FindFileNoCase((root_ / "missing").string(), "Testing.ini"), "");
}

// Folders are searched in list order, and a missing or empty folder is skipped. "installed" wins
// for SpinBut.jpg even though "skin" holds the exact spelling, so folder order outranks exact
// case.
TEST_F(FindFileNoCaseTest, TheFirstFolderHoldingTheFileWins) {
  for (const char* folder : {"beside", "installed", "skin"}) fs::create_directory(root_ / folder);
  WriteText(root_ / "installed" / "spinbut.JPG", "x");
  WriteText(root_ / "skin" / "SpinBut.jpg", "x");
  WriteText(root_ / "skin" / "Neon0.wav", "x");
  const std::vector<std::string> folders = {
      (root_ / "missing").string(), (root_ / "beside").string() + "/",
      (root_ / "installed").string() + "/", (root_ / "skin").string() + "/"};
  EXPECT_EQ(FindFileInFolders(folders, "SpinBut.jpg"),
            (root_ / "installed" / "spinbut.JPG").string());
  EXPECT_EQ(FindFileInFolders(folders, "neon0.wav"), (root_ / "skin" / "Neon0.wav").string());
  EXPECT_EQ(FindFileInFolders(folders, "Testing.ini"), "");
  // An empty list of folders finds nothing.
  EXPECT_EQ(FindFileInFolders({}, "SpinBut.jpg"), "");
}

// A link to a regular file counts as one, while a folder, a missing name and an empty path do not.
TEST_F(FindFileNoCaseTest, FileExistsOnlyForRegularFiles) {
  WriteText(root_ / "file.wav", "x");
  fs::create_directory(root_ / "folder.wav");
  fs::create_symlink(root_ / "file.wav", root_ / "link.wav");
  EXPECT_TRUE(FileExists((root_ / "file.wav").string()));
  EXPECT_TRUE(FileExists((root_ / "link.wav").string()));
  EXPECT_FALSE(FileExists((root_ / "folder.wav").string()));
  EXPECT_FALSE(FileExists((root_ / "none.wav").string()));
  EXPECT_FALSE(FileExists(""));
}

}  // namespace
}  // namespace zorvani
