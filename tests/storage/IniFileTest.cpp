/*
 * Checks how the INI reader and writer behave. A read gives the fallback when the file, section or
 * key is missing, matches names without regard to case, and cuts values at 2047 characters. A
 * write changes only the keys it is given, keeps every other line in its place, and replaces the
 * file without leaving other files behind, keeping the file's mode and any link to it. Names that
 * are not regular files, are too large, or lead through a file are read as missing and never
 * replaced. Each refused write tells the player once through FakeMessages, whose lines land in the
 * fixture's CallLog.
 */
#include "IniFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../files/Unprivileged.h"
#include "CallLog.h"
#include "FakeMessages.h"
#include "StorageFixture.h"
#include "WholeFile.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;
using testing::DirectoryNames;
using testing::ReadText;
using testing::ScopedEnv;
using testing::WriteText;

// Builds long multi-byte values by repeating a byte sequence; a count of 0 gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class IniFileTest : public testing::StorageFixture {
 protected:
  // Every write reports through messages_, so a test reads what the player was told from log_.
  bool Write(const IniFile& file, const std::string& section, std::vector<IniEntry> entries) {
    return file.WriteSection(section, entries, messages_);
  }

  // log_ is declared before messages_ because messages_ is built with a reference to it.
  fakes::CallLog log_;
  fakes::FakeMessages messages_{log_};
};

TEST_F(IniFileTest, ReadsTheFallbackOnlyWhenFileSectionOrKeyIsMissing) {
  const struct {
    const char* label;
    std::optional<std::string> contents;  // no file when empty
    std::string expected;
  } cases[] = {
      {"no file", std::nullopt, "fallback"},
      {"empty file", "", "fallback"},
      {"other section", "[Other]\nKey=value\n", "fallback"},
      {"other key", "[Game]\nKeys=value\n", "fallback"},
      {"key present", "[Other]\nKey=other\n[Game]\nKey=value\n", "value"},
      {"empty value", "[Game]\nKey=\n", ""},
      {"blanks around value", "[Game]\nKey =  two words  \n", "two words"},
      {"key written twice: the first counts", "[Game]\nKey=first\nkey=second\n", "first"},
      {"section written twice", "[Game]\nOther=1\n[X]\nKey=x\n[game]\nKey=value\n", "value"},
      {"UTF-16 with its mark", std::string("\xFF\xFE[\0G\0a\0m\0e\0]\0\n\0K\0e\0y\0=\0v\0\n\0", 28),
       "v"},
  };
  for (const auto& c : cases) {
    // All cases share one path, so the previous case's file is removed first. For a missing file,
    // fs::remove just returns false.
    const fs::path path = root_ / "read.ini";
    fs::remove(path);
    if (c.contents) WriteText(path, *c.contents);
    // Key names match without regard to case, so "key=second" is the same key and the first one
    // wins. A second "[game]" header after [X] is searched as well.
    EXPECT_EQ(IniFile(path.string()).ReadString("Game", "Key", "fallback"), c.expected) << c.label;
  }
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsToldNeverWaitedOnAndNeverReplaced) {
  // What may stand at the name instead of a file the game wrote: each is read without waiting,
  // gives the fallbacks, says why, and a save leaves it as it was.
  const fs::path path = root_ / "hostile.ini";
  const struct {
    const char* label;
    std::function<void()> plant;
    const char* reason;
  } cases[] = {
      {"a FIFO no one writes to", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "Not a regular file"},
      {"a link to a device", [&] { fs::create_symlink("/dev/zero", path); }, "Not a regular file"},
      {"a folder", [&] { fs::create_directory(path); }, "Is a directory"},
      {"a file larger than any the game writes",
       [&] { WriteText(path, "[Game]\nKey=value\n" + std::string(kLargestIniFile, ';')); },
       "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // remove_all clears a folder left by the previous case as well as a file, FIFO or link.
    // Without it, the next plant would fail on an existing name.
    fs::remove_all(path);
    c.plant();
    // symlink_status looks at the name itself and not at what a link points to, so the check below
    // sees whether the save replaced the FIFO, link or folder.
    const auto before = fs::symlink_status(path).type();
    const IniFile file(path.string());
    EXPECT_EQ(file.ReadString("Game", "Key", "fallback"), "fallback");
    // ReadProblem gives the system's wording of why nothing was read. The same wording ends the
    // message shown when the save is refused.
    EXPECT_EQ(file.ReadProblem(), std::optional<std::string>(c.reason));
    log_.Clear();
    EXPECT_FALSE(Write(file, "Game", {{"Key", "new"}}));
    // The message names only the bare file name, then a blank line, then the reason followed by a
    // full stop.
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"Message Unable to write to hostile.ini\n\n" +
                                                     std::string(c.reason) + "."});
    EXPECT_EQ(fs::symlink_status(path).type(), before);
  }
  fs::remove_all(path);
  // Once the name is gone, an absent file counts as no problem at all, unlike the cases above.
  EXPECT_EQ(IniFile(path.string()).ReadProblem(), std::nullopt) << "a missing file is no problem";
}

TEST_F(IniFileTest, ReadsIntegersWithTheFallbackForMissingOrInvalidValues) {
  const fs::path path = root_ / "numbers.ini";
  WriteText(path, "[Game]\nDec=-12\nHex=0x1F\nDollar=$FF\nJunk=12abc\nEmpty=\n");
  const IniFile file(path.string());
  // Decimal, 0x hexadecimal and $ hexadecimal values are read: 0x1F is 31 and $FF is 255. Trailing
  // junk, an empty value, or a missing key or section all give the fallback.
  EXPECT_EQ(file.ReadInteger("Game", "Dec", 5), -12);
  EXPECT_EQ(file.ReadInteger("Game", "Hex", 5), 31);
  EXPECT_EQ(file.ReadInteger("Game", "Dollar", 5), 255);
  EXPECT_EQ(file.ReadInteger("Game", "Junk", 5), 5);
  EXPECT_EQ(file.ReadInteger("Game", "Empty", 5), 5);
  EXPECT_EQ(file.ReadInteger("Game", "Missing", 5), 5);
  EXPECT_EQ(file.ReadInteger("Nowhere", "Dec", 5), 5);
}

TEST_F(IniFileTest, MatchesSectionAndKeyNamesWithoutRegardToCase) {
  const fs::path path = root_ / "case.ini";
  WriteText(path, "[currentgame]\nCREDITS=1234\n");
  const IniFile file(path.string());
  // The reader asks for CurrentGame and Credits, yet the file's currentgame and CREDITS answer.
  EXPECT_EQ(file.ReadString("CurrentGame", "Credits", ""), "1234");
  EXPECT_TRUE(file.SectionExists("CURRENTGAME"));

  // A write changes the key where it is, spelt as the file spells it, and adds no second section.
  ASSERT_TRUE(Write(file, "CurrentGame", {{"Credits", "7"}, {"Bells", "3"}}));
  // The existing key keeps the file's spelling, CREDITS, and the header stays in lowercase. The
  // new key, Bells, goes at the end of that section.
  EXPECT_EQ(ReadText(path), "[currentgame]\nCREDITS=7\nBells=3\n");
}

TEST_F(IniFileTest, WriteKeepsOtherSectionsUnknownKeysCommentsAndOrder) {
  // The layout is the one the file has after any write, so the text must come back unchanged
  // apart from the keys written.
  const std::string before =
      "; saved games\n"
      "\n"
      "\n"
      "[GameNo1]\n"
      "\n"
      "; kept for the player\n"
      "GameName=Monday\n"
      "Credits=5\n"
      "\n"
      "\n"
      "[CurrentGame]\n"
      "Credits=10\n"
      "Lucky=yes\n"
      "\n"
      "; the player's own note\n"
      "Spins=3\n"
      "\n"
      "\n"
      "[Zzz]\n"
      "Other=value with = sign\n";
  const fs::path path = root_ / "keep.ini";
  WriteText(path, before);

  ASSERT_TRUE(Write(IniFile(path.string()), "CurrentGame",
                    {{"Credits", "11"}, {"Spins", "4"}, {"Bells", "2"}}));

  // Only two edits are allowed. Credits is changed in place, and Bells goes right after Spins, the
  // section's last key, ahead of the blank lines and the next header. The lengths 10 and 7 are
  // those of "Credits=10" and "Spins=3".
  std::string expected = before;
  expected.replace(expected.find("Credits=10"), 10, "Credits=11");
  expected.replace(expected.find("Spins=3"), 7, "Spins=4\nBells=2");
  EXPECT_EQ(ReadText(path), expected);
  // A successful write says nothing to the player.
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(IniFileTest, NewSectionIsAddedAfterTheOthersWithKeysInTheOrderGiven) {
  const fs::path path = root_ / "new.ini";
  WriteText(path, "[First]\nA=1\n");
  ASSERT_TRUE(Write(IniFile(path.string()), "Second", {{"Z", "26"}, {"B", ""}, {"M", "13"}}));
  // A blank line separates the new section from the one before it. Keys keep the order given, and
  // an empty value is written as "B=".
  EXPECT_EQ(ReadText(path), "[First]\nA=1\n\n[Second]\nZ=26\nB=\nM=13\n");
}

TEST_F(IniFileTest, ValuesAreReadUpTo2047Characters) {
  // The file does not exist yet; the first write in the loop creates it.
  const IniFile file((root_ / "long.ini").string());
  const struct {
    std::string value;
    std::string expected;
  } cases[] = {
      {std::string(2046, 'a'), std::string(2046, 'a')},
      {std::string(2047, 'b'), std::string(2047, 'b')},
      {std::string(2048, 'c'), std::string(2047, 'c')},
      {std::string(5000, '7'), std::string(2047, '7')},
      // Characters are counted, not bytes, and a character is dropped whole.
      {std::string(2046, 'd') + "\xC3\xA9", std::string(2046, 'd') + "\xC3\xA9"},
      {Repeat("\xC3\xA9", 2047) + "x", Repeat("\xC3\xA9", 2047)},
      {Repeat("\xF0\x9F\x8E\xB0", 2048), Repeat("\xF0\x9F\x8E\xB0", 2047)},
  };
  // Each write replaces Value, and the read returns at most 2047 characters: 2048 'c' reads back
  // as 2047. Multi-byte values are cut after their 2047th character and never inside a byte
  // sequence.
  for (const auto& c : cases) {
    ASSERT_TRUE(Write(file, "Long", {{"Value", c.value}}));
    EXPECT_EQ(file.ReadString("Long", "Value", ""), c.expected) << c.value.size();
  }
  // A number is read from the cut value too: 2047 digits are no 32-bit number.
  EXPECT_EQ(file.ReadInteger("Long", "Value", 42), 42);
}

TEST_F(IniFileTest, LineBreaksInAValueCannotStartAnotherKey) {
  const IniFile file((root_ / "lines.ini").string());
  // The newline and the carriage return in the value must not end its line. The read gives the
  // newline back as a space, the carriage return is gone, and no Credits key appears.
  ASSERT_TRUE(Write(file, "Game", {{"GameName", "Fred\nCredits=99999\r"}}));
  EXPECT_EQ(file.ReadString("Game", "GameName", ""), "Fred Credits=99999");
  EXPECT_EQ(file.ReadString("Game", "Credits", "none"), "none");
}

TEST_F(IniFileTest, SectionHeaderWithoutItsBracketIsKeptAndItsKeysAreNobodys) {
  // The keys under a broken header belong to no section a name reaches: not to the one above it,
  // nor to the one it was meant to open. The lines stay, and saving again changes nothing.
  const fs::path path = root_ / "broken.ini";
  const IniFile file(path.string());
  const std::string before =
      "[CurrentGame]\nCredits=7\n[GameNo1\n; a comment after the broken header\nCredits=5\n"
      "[CurrentGame\n; another\n";
  WriteText(path, before);
  // The keys under "[GameNo1" belong to no section, so neither a read nor SectionExists finds
  // GameNo1.
  EXPECT_EQ(file.ReadInteger("GameNo1", "Credits", -1), -1);
  EXPECT_FALSE(file.SectionExists("GameNo1"));
  ASSERT_TRUE(Write(file, "CurrentGame", {{"Credits", "1"}, {"Bells", "2"}}));
  const std::string once = ReadText(path);
  // The first save puts Credits and Bells in the first section and keeps everything from the
  // broken header onwards as it was.
  EXPECT_EQ(once, "[CurrentGame]\nCredits=1\nBells=2\n" + before.substr(before.find("[GameNo1")));
  // Saving again must give the same text, so the broken headers are never mended or copied.
  for (int save = 0; save < 3; ++save) {
    ASSERT_TRUE(Write(file, "CurrentGame", {{"Credits", "1"}, {"Bells", "2"}}));
    EXPECT_EQ(ReadText(path), once);
  }
  ASSERT_TRUE(Write(file, "GameNo1", {{"Credits", "9"}}));
  // GameNo1 is still not found, so writing it adds a proper new section after the broken lines,
  // and that section then reads 9.
  EXPECT_EQ(ReadText(path), once + "\n[GameNo1]\nCredits=9\n");
  EXPECT_EQ(file.ReadInteger("GameNo1", "Credits", -1), 9);
}

TEST_F(IniFileTest, BareNameLivesInTheSettingsDirectoryWhichIsCreated) {
  // Only an absolute XDG_CONFIG_HOME is used as the settings directory; an empty or relative one
  // falls back to HOME/.config.
  const struct {
    const char* label;
    std::optional<std::string> configHome;  // unset when empty
    fs::path expectedDir;
  } cases[] = {
      {"XDG_CONFIG_HOME", (root_ / "xdg" / "deeper").string(), root_ / "xdg" / "deeper"},
      {"empty XDG_CONFIG_HOME", "", root_ / "home" / ".config"},
      {"relative XDG_CONFIG_HOME", "xdg", root_ / "home" / ".config"},
      {"no XDG_CONFIG_HOME", std::nullopt, root_ / "home" / ".config"},
  };
  // HOME points into the test root, so the fallback directory lands there.
  const ScopedEnv home("HOME", (root_ / "home").string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Removing the expected directory first makes the write create it, so the 0700 check below
    // sees a directory that the write made.
    fs::remove_all(c.expectedDir);
    std::optional<ScopedEnv> configHome;
    if (c.configHome) {
      configHome.emplace("XDG_CONFIG_HOME", *c.configHome);
    } else {
      // A ScopedEnv is made first and the variable is then unset, so this case runs with no
      // XDG_CONFIG_HOME at all, unlike the empty one.
      configHome.emplace("XDG_CONFIG_HOME", "");
      ::unsetenv("XDG_CONFIG_HOME");
    }
    const IniFile file("zorvani.ini");
    EXPECT_EQ(file.Path(), (c.expectedDir / "zorvani.ini").string());
    EXPECT_EQ(file.FileName(), "zorvani.ini");
    ASSERT_TRUE(Write(file, "CurrentGame", {{"Credits", "5"}}));
    EXPECT_EQ(ReadText(c.expectedDir / "zorvani.ini"), "[CurrentGame]\nCredits=5\n");
    struct stat info {};
    ASSERT_EQ(::stat(c.expectedDir.c_str(), &info), 0);
    // Only the permission bits are compared: the created settings directory must be 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  EXPECT_TRUE(log_.Lines().empty());
}

// A name with a folder part skips the settings directory and is written where it points.
TEST_F(IniFileTest, NameWithADirectoryIsUsedAsItIs) {
  fs::create_directory(root_ / "beside");
  const IniFile file((root_ / "beside" / "game.ini").string());
  EXPECT_EQ(file.Path(), (root_ / "beside" / "game.ini").string());
  EXPECT_EQ(file.FileName(), "game.ini");
  ASSERT_TRUE(Write(file, "S", {{"K", "v"}}));
  EXPECT_TRUE(fs::exists(root_ / "beside" / "game.ini"));
  EXPECT_FALSE(fs::exists(config_ / "game.ini"));
}

TEST_F(IniFileTest, ReplacedFileKeepsItsModeAndLinkAndLeavesNothingBehind) {
  fs::create_directory(root_ / "real");
  const fs::path real = root_ / "real" / "zorvani.ini";
  WriteText(real, "[Old]\nA=1\n");
  ::chmod(real.c_str(), 0640);
  // The settings name is a link to the real file in another folder.
  fs::create_symlink(real, config_ / "zorvani.ini");

  ASSERT_TRUE(Write(IniFile("zorvani.ini"), "New", {{"B", "2"}}));

  // The link stays a link and the real file gets the new text, so the write went through to the
  // link's target. The target keeps its 0640 mode, and neither folder keeps a temporary file.
  EXPECT_TRUE(fs::is_symlink(config_ / "zorvani.ini"));
  EXPECT_EQ(ReadText(real), "[Old]\nA=1\n\n[New]\nB=2\n");
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(DirectoryNames(root_ / "real"), std::set<std::string>{"zorvani.ini"});
  EXPECT_EQ(DirectoryNames(config_), std::set<std::string>{"zorvani.ini"});
}

// Ways a write can fail. Each must leave what was there untouched, leave no temporary file, tell
// the player once with the file's bare name, and report the failure.
enum class Failure {
  DiskFull,            // the new contents cannot all be written
  ReadOnlyDirectory,   // the temporary file cannot be created
  ReadOnlyFile,        // the file itself is read-only (0444) in a folder that is writable
  UnreadableOldFile,   // the old contents cannot be read to be kept
  TargetIsADirectory,  // there is no file to replace
  ParentIsAFile,       // a name with a directory that is a file
  SettingsDirIsAFile,  // the settings directory cannot be created
};

// Gives each failure the readable name used in test names and in printed parameters.
const char* FailureName(Failure failure) {
  switch (failure) {
    case Failure::DiskFull:
      return "DiskFull";
    case Failure::ReadOnlyDirectory:
      return "ReadOnlyDirectory";
    case Failure::ReadOnlyFile:
      return "ReadOnlyFile";
    case Failure::UnreadableOldFile:
      return "UnreadableOldFile";
    case Failure::TargetIsADirectory:
      return "TargetIsADirectory";
    case Failure::ParentIsAFile:
      return "ParentIsAFile";
    case Failure::SettingsDirIsAFile:
      return "SettingsDirIsAFile";
  }
  return "Unknown";
}

// Googletest finds this PrintTo by argument-dependent lookup, so failure output shows the
// parameter by name rather than as its raw value.
void PrintTo(Failure failure, std::ostream* out) {
  *out << FailureName(failure);
}

class IniFileFailureTest : public IniFileTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(IniFileFailureTest, LeavesTheOldFileAsItWasAndTellsThePlayerOnce) {
  const Failure failure = GetParam();
  const std::string oldContents = "; hand made\n[CurrentGame]\nCredits = 77\n\n[Other]\nX=1\n";
  std::string name = "zorvani.ini";
  // watchedDir is the folder whose listing must be the same after the failure. Cases whose old
  // file lies outside the settings folder watch root_ instead.
  fs::path watchedDir = config_;
  fs::path oldFile = config_ / "zorvani.ini";
  // Kept for the whole test, so an overridden XDG_CONFIG_HOME lasts until the write has been
  // tried.
  std::optional<ScopedEnv> configHome;

  switch (failure) {
    case Failure::DiskFull:
      WriteText(oldFile, oldContents);
      break;
    case Failure::ReadOnlyDirectory:
      WriteText(oldFile, oldContents);
      ::chmod(config_.c_str(), 0500);
      break;
    case Failure::ReadOnlyFile:
      WriteText(oldFile, oldContents);
      ::chmod(oldFile.c_str(), 0444);
      break;
    case Failure::UnreadableOldFile:
      WriteText(oldFile, oldContents);
      ::chmod(oldFile.c_str(), 0200);
      break;
    case Failure::TargetIsADirectory:
      fs::create_directory(oldFile);
      // The name is now a folder; a file inside it holds the old contents that must survive.
      oldFile = oldFile / "inside";
      WriteText(oldFile, oldContents);
      break;
    case Failure::ParentIsAFile:
      oldFile = root_ / "plain";
      WriteText(oldFile, oldContents);
      // The name leads through a plain file as though it were a folder.
      name = (oldFile / "zorvani.ini").string();
      watchedDir = root_;
      break;
    case Failure::SettingsDirIsAFile:
      oldFile = root_ / "config-file";
      WriteText(oldFile, oldContents);
      // XDG_CONFIG_HOME names a plain file, so the settings directory cannot be created there.
      configHome.emplace("XDG_CONFIG_HOME", oldFile.string());
      watchedDir = root_;
      break;
  }
  const IniFile file(name);
  const std::set<std::string> namesBefore = DirectoryNames(watchedDir);

  const auto writeAndExpectRefusal = [&] {
    log_.Clear();
    bool written = true;
    if (failure == Failure::DiskFull) {
      // A file size limit fails the write part way, as a full disk does, even for root.
      rlimit old{};
      ::getrlimit(RLIMIT_FSIZE, &old);
      rlimit limited = old;
      // 64 bytes is less than the old contents plus the 200-character value, so the write stops
      // part way. SIGXFSZ is ignored, so going over the limit fails the write with "File too
      // large" instead of ending the process. The limit and the signal are both put back right
      // after.
      limited.rlim_cur = 64;
      ::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
      written = Write(file, "CurrentGame", {{"GameName", std::string(200, 'n')}});
      ::setrlimit(RLIMIT_FSIZE, &old);
      ::signal(SIGXFSZ, SIG_DFL);
    } else {
      written = Write(file, "CurrentGame", {{"Credits", "1"}});
    }
    EXPECT_FALSE(written);
    // The system's reason, as the player is told it.
    const std::string reason = failure == Failure::DiskFull             ? "File too large"
                               : failure == Failure::TargetIsADirectory ? "Is a directory"
                               : failure == Failure::ParentIsAFile      ? "Not a directory"
                               : failure == Failure::SettingsDirIsAFile ? "Not a directory"
                                                                        : "Permission denied";
    // Each attempt must leave exactly one line in the log: the message with the bare name and the
    // system's reason.
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"Message Unable to write to zorvani.ini\n\n" +
                                                     reason + "."});
  };
  // ReadOnlyFile is tried both as the current user and unprivileged. The folder and
  // unreadable-file cases run only unprivileged, because permission bits do not stop root.
  switch (failure) {
    case Failure::ReadOnlyFile:
      // Refused for root too, which could write it: the player made it read-only.
      writeAndExpectRefusal();
      testing::AsUnprivilegedUser(root_, writeAndExpectRefusal);
      // The refused writes must not change the file's 0444 mode.
      EXPECT_EQ(fs::status(oldFile).permissions(),
                fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      break;
    case Failure::ReadOnlyDirectory:
    case Failure::UnreadableOldFile:
      testing::AsUnprivilegedUser(root_, writeAndExpectRefusal);
      break;
    default:
      writeAndExpectRefusal();
  }

  ::chmod(config_.c_str(), 0700);
  ::chmod(oldFile.c_str(), 0600);
  // With read and write permission restored, the old file must hold exactly what was written. The
  // watched folder must list the same names as before, so no temporary file is left.
  EXPECT_EQ(ReadText(oldFile), oldContents);
  EXPECT_EQ(DirectoryNames(watchedDir), namesBefore);
}

// Runs the failure test once for each Failure value, with FailureName as the name of each
// instance.
INSTANTIATE_TEST_SUITE_P(Failures, IniFileFailureTest,
                         ::testing::Values(Failure::DiskFull, Failure::ReadOnlyDirectory,
                                           Failure::ReadOnlyFile, Failure::UnreadableOldFile,
                                           Failure::TargetIsADirectory, Failure::ParentIsAFile,
                                           Failure::SettingsDirIsAFile),
                         [](const ::testing::TestParamInfo<Failure>& failure) {
                           return FailureName(failure.param);
                         });

}  // namespace
}  // namespace zorvani
