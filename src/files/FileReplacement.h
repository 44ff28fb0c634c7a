#pragma once
// Replacing a file whole without ever leaving it half written, for every file the game writes:
// the new contents go to a temporary file beside it (".<name>.<pid>.<n>.tmp", created anew, never
// through a link), are flushed to disk and renamed over it. The rename replaces whatever stands
// at the target's name, a symbolic link included, so nothing is ever written through a link
// planted there. A process killed part way leaves at worst that temporary file, which the next
// start removes (RemoveStaleTemporaryFiles).

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvani {

// The directory part of `path` ("." when it has none) and its last part.
std::string ParentDirectory(const std::string& path);
std::string BaseName(std::string_view path);

// The temporary file the process `pid` writes before replacing `target`, attempt `attempt`.
std::string TemporaryFileName(const std::string& target, long pid, int attempt);

// A new file for `target`, written in pieces and put in its place by Commit(). Refused, leaving
// everything as it was (Append or Commit returns false, errno tells why): a target that is
// read-only (no write permission for this user, or for anybody when run as root: a file made
// read-only stays so), a temporary file that cannot be written whole, a failed rename. Dropped
// without Commit, nothing is left behind. The new file takes the old one's mode, or that of any
// new file (0666 less the umask).
class FileReplacement {
 public:
  explicit FileReplacement(std::string target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // False once anything has failed; later calls then change nothing.
  bool Append(std::string_view data);
  bool Commit();

 private:
  void Discard();

  std::string target_;
  std::string temp_;
  int fd_ = -1;
  int error_ = 0;  // the errno of the first failure
};

// Replaces `target` with `data` in one step, as FileReplacement.
bool ReplaceFileContents(const std::string& target, std::string_view data);

// Keeps `original` (the target's present bytes) as "<target>.bak-<date>" with the target's
// mode, unless a file by that name is there already; false when it cannot be written.
bool KeepBackupCopy(const std::string& target, std::string_view original, const std::string& date);

// Today's local date as "YYYY-MM-DD", for the name of a backup copy.
std::string BackupDate();

// Removes the temporary files beside `target` that a process of this program left behind when
// it was killed: names of the pattern above whose process is gone (or is this one: call it
// before this process writes). Returns how many were removed.
std::size_t RemoveStaleTemporaryFiles(const std::string& target);

}  // namespace zorvani
