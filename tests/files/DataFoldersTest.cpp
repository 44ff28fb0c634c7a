// DataFolders and FindDataFile: beside the program first, then the installed data folder.
#include "DataFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;

// Each case's expected second folder comes from its program folder. A trailing slash is added
// first. Then the last folder is replaced by "share/zorvani/", so "/usr/bin" gives
// "/usr/share/zorvani/". An empty program folder counts as "./", whose installed folder is
// "../share/zorvani/".
TEST(DataFoldersTest, BesideTheProgramThenTheInstalledDataFolder) {
  const struct {
    const char* programDir;
    std::vector<std::string> folders;
  } cases[] = {
      {"/usr/bin/", {"/usr/bin/", "/usr/share/zorvani/"}},
      {"/usr/bin", {"/usr/bin/", "/usr/share/zorvani/"}},
      {"/opt/zorvani/bin/", {"/opt/zorvani/bin/", "/opt/zorvani/share/zorvani/"}},
      {"build/release/bin/", {"build/release/bin/", "build/release/share/zorvani/"}},
      {"./", {"./", "../share/zorvani/"}},
      {"", {"./", "../share/zorvani/"}},
      {"/", {"/", "/share/zorvani/"}},
  };
  for (const auto& c : cases) {
    // Streaming the program folder names the failing case in the report.
    EXPECT_EQ(DataFolders(c.programDir), c.folders) << c.programDir;
  }
}

class FindDataFileTest : public testing::ScratchFolder {
 protected:
  // Bin ends in a slash, so expected paths beside the program are built by plain concatenation.
  std::string Bin() const { return (root_ / "bin").string() + "/"; }
  fs::path Share() const { return root_ / "share" / "zorvani"; }
};

// The same name in both folders resolves beside the program. A name that differs only in case
// ("zorvani0.WAV") is still found in the installed folder, under the file's real spelling. A name
// in neither folder gives "".
TEST_F(FindDataFileTest, AFileBesideTheProgramComesBeforeTheInstalledOne) {
  WriteText(root_ / "bin" / "zorvani.html", "beside");
  WriteText(Share() / "zorvani.html", "installed");
  WriteText(Share() / "Zorvani0.wav", "installed");
  EXPECT_EQ(FindDataFile(Bin(), "zorvani.html"), Bin() + "zorvani.html");
  EXPECT_EQ(FindDataFile(Bin(), "zorvani0.WAV"), (Share() / "Zorvani0.wav").string());
  EXPECT_EQ(FindDataFile(Bin(), "Zorvani1.wav"), "");
}

// A file in neither folder is named beside the program. The last call shows that a program folder
// without a trailing slash still gets one.
TEST_F(FindDataFileTest, AMissingFileIsNamedWhereItWouldBeBesideTheProgram) {
  WriteText(Share() / "Zorvani0.wav", "installed");
  EXPECT_EQ(DataFileOrBeside(Bin(), "Zorvani0.wav"), (Share() / "Zorvani0.wav").string());
  EXPECT_EQ(DataFileOrBeside(Bin(), "Zorvani3.wav"), Bin() + "Zorvani3.wav");
  EXPECT_EQ(DataFileOrBeside((root_ / "bin").string(), "Zorvani3.wav"), Bin() + "Zorvani3.wav");
}

// The file exists only in the working directory, so any relative lookup would find it. The working
// directory is restored right after the lookup so the tests that follow run from where they
// started.
TEST_F(FindDataFileTest, TheWorkingDirectoryPlaysNoPart) {
  WriteText(root_ / "elsewhere" / "zorvani.html", "here");
  const fs::path before = fs::current_path();
  fs::current_path(root_ / "elsewhere");
  const std::string found = FindDataFile(Bin(), "zorvani.html");
  fs::current_path(before);
  EXPECT_EQ(found, "");
}

}  // namespace
}  // namespace zorvani
