#include "WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorvani {
namespace {

// What stands at a name but is no file to read whole (a FIFO, a device, a socket).
constexpr int kNotRegular = ENODEV;

std::string Reason(int error) {
  return error == ENOENT       ? std::string("File not found")
         : error == kNotRegular ? std::string("Not a regular file")
                                : std::string(std::strerror(error));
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
  result.reason = Reason(result.errorNumber);
  result.error = result.reason + ": " + path;
  return result;
}

}  // namespace

bool FileBytes::missing() const {
  return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

OpenedFile OpenRegularFile(const std::string& path, std::size_t maxBytes, FileBytes& failure) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    failure = Failure(errno, path);
    return {};
  }
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    error = kNotRegular;
  } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    error = EFBIG;
  }
  if (error != 0) {
    ::close(fd);
    failure = Failure(error, path);
    return {};
  }
  return {fd, static_cast<std::uint64_t>(info.st_size)};
}

FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileBytes result;
  const OpenedFile opened = OpenRegularFile(path, maxBytes, result);
  if (opened.fd < 0) return result;
  const FileDescriptor file(opened.fd);
  result.bytes.reserve(static_cast<std::size_t>(opened.size));
  std::uint8_t block[16384];
  for (;;) {
    const ssize_t got = ::read(file.get(), block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failure(errno, path);
    if (got == 0) break;
    // A file that grows while it is read is held to the same bound.
    if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) return Failure(EFBIG, path);
    result.bytes.insert(result.bytes.end(), block, block + got);
  }
  return result;
}

}  // namespace zorvani
