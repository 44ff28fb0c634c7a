#include "FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <utility>

namespace zorvani {
namespace {

bool WriteAll(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote == 0) errno = EIO;  // nothing written, and nothing said why
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Creates a new temporary file for `target` with `mode` when given; its descriptor (and its name
// in `temp`), or -1 with errno set. Never opened through a link: a name that exists, a link
// planted there included, is passed over for the next attempt.
int CreateTemporaryFile(const std::string& target, const struct stat* mode, std::string& temp) {
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryFileName(target, static_cast<long>(::getpid()), attempt);
    // Created as a new file would be (0666 less the umask) unless the old file's mode is given.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return -1;
  }
  if (fd >= 0 && mode != nullptr) (void)::fchmod(fd, mode->st_mode & 07777);
  return fd;
}

// Flushes and closes a temporary file; on failure it is removed, and errno kept.
bool FinishTemporaryFile(int fd, const std::string& temp) {
  bool ok = ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = error;
  }
  return ok;
}

// Writes `data` to a new temporary file for `target`, flushed to disk, with `mode` when given;
// its name, or empty when it could not be written (nothing is left behind then).
std::string WriteTemporaryFile(const std::string& target, std::string_view data,
                               const struct stat* mode) {
  std::string temp;
  const int fd = CreateTemporaryFile(target, mode, temp);
  if (fd < 0) return {};
  if (!WriteAll(fd, data)) {
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = error;
    return {};
  }
  return FinishTemporaryFile(fd, temp) ? temp : std::string();
}

// The rename itself is made durable by flushing the directory. The new contents are already in
// place, so a file system that cannot flush a directory does not make the write a failure.
void FlushDirectory(const std::string& dir) {
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    (void)::fsync(dirFd);
    ::close(dirFd);
  }
}

// A rename goes around the file's own permissions (only the folder's count), so a read-only
// file is refused here. Root may write anything, so for root a file nobody may write counts as
// read-only: the player made it so on purpose.
bool IsReadOnly(const std::string& path, const struct stat& info) {
  if ((info.st_mode & 0222) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

// The process id in a temporary file's name for `base`, or -1 when the name is not one.
long TemporaryFilePid(std::string_view name, std::string_view base) {
  const std::string prefix = "." + std::string(base) + ".";
  if (!name.starts_with(prefix) || !name.ends_with(".tmp")) return -1;
  name = name.substr(prefix.size(), name.size() - prefix.size() - 4);
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return -1;
  long pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dot, pid);
  if (error != std::errc() || end != name.data() + dot || pid <= 0) return -1;
  for (const char c : name.substr(dot + 1)) {
    if (c < '0' || c > '9') return -1;
  }
  return pid;
}

}  // namespace

std::string ParentDirectory(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string TemporaryFileName(const std::string& target, long pid, int attempt) {
  return ParentDirectory(target) + "/." + BaseName(target) + "." + std::to_string(pid) + "." +
         std::to_string(attempt) + ".tmp";
}

FileReplacement::FileReplacement(std::string target) : target_(std::move(target)) {
  // A link at the target's name is replaced like any file: what it points to plays no part.
  struct stat old {};
  const bool hadOld = ::lstat(target_.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
  if (hadOld && IsReadOnly(target_, old)) {
    error_ = EACCES;
    return;
  }
  fd_ = CreateTemporaryFile(target_, hadOld ? &old : nullptr, temp_);
  if (fd_ < 0) error_ = errno != 0 ? errno : EEXIST;
}

FileReplacement::~FileReplacement() {
  Discard();
}

void FileReplacement::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temp_.c_str());
    fd_ = -1;
  }
}

bool FileReplacement::Append(std::string_view data) {
  if (fd_ < 0) {
    errno = error_;
    return false;
  }
  if (WriteAll(fd_, data)) return true;
  error_ = errno != 0 ? errno : EIO;
  Discard();
  errno = error_;
  return false;
}

bool FileReplacement::Commit() {
  if (fd_ < 0) {
    errno = error_;
    return false;
  }
  const int fd = std::exchange(fd_, -1);
  if (!FinishTemporaryFile(fd, temp_)) {
    error_ = errno;
    return false;
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    error_ = errno;
    ::unlink(temp_.c_str());
    errno = error_;
    return false;
  }
  FlushDirectory(ParentDirectory(target_));
  return true;
}

bool ReplaceFileContents(const std::string& target, std::string_view data) {
  FileReplacement replacement(target);
  return replacement.Append(data) && replacement.Commit();
}

bool KeepBackupCopy(const std::string& target, std::string_view original, const std::string& date) {
  const std::string backup = target + ".bak-" + date;
  struct stat info {};
  if (::lstat(backup.c_str(), &info) == 0) return true;  // the day's first copy is kept
  const bool hadOld = ::stat(target.c_str(), &info) == 0;
  const std::string temp = WriteTemporaryFile(target, original, hadOld ? &info : nullptr);
  if (temp.empty()) return false;
  // A hard link never replaces a file that appeared meanwhile.
  bool linked = ::link(temp.c_str(), backup.c_str()) == 0 || errno == EEXIST;
  // A file system without hard links: the name was free a moment ago.
  if (!linked) linked = ::rename(temp.c_str(), backup.c_str()) == 0;
  ::unlink(temp.c_str());
  if (linked) FlushDirectory(ParentDirectory(target));
  return linked;
}

std::string BackupDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::size_t RemoveStaleTemporaryFiles(const std::string& target) {
  const std::string dir = ParentDirectory(target);
  const std::string base = BaseName(target);
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) return 0;
  std::size_t removed = 0;
  while (const dirent* entry = ::readdir(folder)) {
    const long pid = TemporaryFilePid(entry->d_name, base);
    if (pid < 0) continue;
    const bool gone = pid == static_cast<long>(::getpid()) ||
                      (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    if (gone && ::unlink((dir + "/" + entry->d_name).c_str()) == 0) ++removed;
  }
  ::closedir(folder);
  return removed;
}

}  // namespace zorvani
