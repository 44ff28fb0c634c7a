#include "WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorvani {
namespace {

std::string Describe(int error, const std::string& path) {
  const std::string what = error == ENOENT ? "File not found" : std::strerror(error);
  return what + ": " + path;
}

// Closes the descriptor on every path out of the reader.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileBytes Failure(int error, const std::string& path) {
  FileBytes result;
  result.errorNumber = error != 0 ? error : EIO;
  result.error = Describe(result.errorNumber, path);
  return result;
}

}  // namespace

bool FileBytes::missing() const {
  return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

FileBytes ReadWholeFile(const std::string& path) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return Failure(errno, path);

  FileBytes result;
  struct stat info {};
  if (::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  std::uint8_t block[16384];
  for (;;) {
    const ssize_t got = ::read(file.get(), block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    // A folder opens but cannot be read: EISDIR, "Is a directory".
    if (got < 0) return Failure(errno, path);
    if (got == 0) break;
    result.bytes.insert(result.bytes.end(), block, block + got);
  }
  return result;
}

}  // namespace zorvani
