// ReadWholeFile: every byte of a file, or the reason it could not be read.
#include "WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "ScratchFolder.h"
#include "Unprivileged.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public testing::ScratchFolder {};

TEST_F(WholeFileTest, ReadsEveryByteOfFilesOfAnySize) {
  // Around the reader's block size, and bytes a text reader would mangle.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{16383},
                                 std::size_t{16384}, std::size_t{16385}, std::size_t{100000}}) {
    std::string text(size, '\0');
    // The formula (i*131+7)%256 goes through all 256 byte values, because 131 is odd; i=0 gives 7
    // and i=1 gives 138. The values include '\0', which a text reader could cut short.
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + 7) % 256);
    const fs::path path = root_ / ("f" + std::to_string(size));
    WriteText(path, text);

    // The largest size, 100000 bytes, must fit under kLargestSoundFile for every case to pass.
    const FileBytes file = ReadWholeFile(path.string(), kLargestSoundFile);
    EXPECT_TRUE(file.ok()) << size;
    EXPECT_EQ(file.error, "") << size;
    EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), text) << size;
  }
}

// Every failure reads "<reason>: <path>". missing() holds only where the path cannot name a file
// at all: the name is absent, or a file sits where a folder should be.
TEST_F(WholeFileTest, AFailureNamesTheReasonAndThePath) {
  WriteText(root_ / "plain", "x");
  fs::create_directory(root_ / "folder");
  const struct {
    const char* label;
    std::string path;
    const char* reason;
    bool missing;
  } cases[] = {
      {"missing", (root_ / "none.wav").string(), "File not found", true},
      {"inside a file", (root_ / "plain" / "x.wav").string(), "Not a directory", true},
      {"folder", (root_ / "folder").string(), "Is a directory", false},
      // Opened without waiting for a writer, and refused.
      {"FIFO", (root_ / "fifo").string(), "Not a regular file", false},
      {"device", "/dev/zero", "Not a regular file", false},
      {"larger than allowed", (root_ / "large").string(), "File too large", false},
  };
  ASSERT_EQ(::mkfifo((root_ / "fifo").c_str(), 0600), 0);
  // At 101 bytes this file is one over the limit of 100 passed below.
  WriteText(root_ / "large", std::string(101, 'x'));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const FileBytes file = ReadWholeFile(c.path, 100);
    EXPECT_FALSE(file.ok());
    EXPECT_EQ(file.missing(), c.missing);
    EXPECT_EQ(file.error, std::string(c.reason) + ": " + c.path);
    // A failed read returns no partial bytes.
    EXPECT_TRUE(file.bytes.empty());
  }
}

// A file of exactly 100 bytes passes a limit of 100, so the limit is inclusive. A link is followed
// to the file it points to.
TEST_F(WholeFileTest, AFileOfExactlyTheLimitAndALinkToAFileAreRead) {
  WriteText(root_ / "full", std::string(100, 'x'));
  fs::create_symlink(root_ / "full", root_ / "link");
  for (const char* name : {"full", "link"}) {
    const FileBytes file = ReadWholeFile((root_ / name).string(), 100);
    EXPECT_TRUE(file.ok()) << name << ": " << file.error;
    EXPECT_EQ(file.bytes.size(), 100u) << name;
  }
}

// Root could read the file despite mode none, so the read runs as an ordinary user. A refused read
// is reported as present but unreadable.
TEST_F(WholeFileTest, AFileWithoutReadPermissionIsNotMissing) {
  WriteText(root_ / "locked", "x");
  fs::permissions(root_ / "locked", fs::perms::none);
  // The body may run in a forked child, whose failures reach the test only through its exit
  // status.
  testing::AsUnprivilegedUser(root_, [&] {
    const FileBytes file = ReadWholeFile((root_ / "locked").string(), kLargestSoundFile);
    EXPECT_FALSE(file.ok());
    EXPECT_FALSE(file.missing());
    EXPECT_EQ(file.error, "Permission denied: " + (root_ / "locked").string());
  });
}

}  // namespace
}  // namespace zorvani
