#include "FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>

namespace zorvani {
namespace {

bool WriteAll(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Writes `data` to a new temporary file for `target`, flushed to disk, with `mode` when given;
// its name, or empty when it could not be written (nothing is left behind then).
std::string WriteTemporaryFile(const std::string& target, std::string_view data,
                               const struct stat* mode) {
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryFileName(target, static_cast<long>(::getpid()), attempt);
    // Created as a new file would be (0666 less the umask) unless the old file's mode is given.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return {};
  }
  if (fd < 0) return {};
  if (mode != nullptr) (void)::fchmod(fd, mode->st_mode & 07777);
  bool ok = WriteAll(fd, data);
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return {};
  }
  return temp;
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

bool ReplaceFileContents(const std::string& target, std::string_view data) {
  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  if (hadOld && IsReadOnly(target, old)) return false;

  const std::string temp = WriteTemporaryFile(target, data, hadOld ? &old : nullptr);
  if (temp.empty()) return false;
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  FlushDirectory(ParentDirectory(target));
  return true;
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
