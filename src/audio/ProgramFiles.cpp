/*
 * Finds and reads files without throwing: filesystem calls report through error codes, and read
 * failures become errno text that names the path.
 */
#include "ProgramFiles.h"

#include <strings.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace zorvani {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string Describe(int error, const std::string& path) {
  const std::string what = error == ENOENT ? "File not found" : std::strerror(error);
  return what + ": " + path;
}

}  // namespace

std::string FindBesideProgram(const std::string& dir, const std::string& name) {
  const std::string exact = dir + name;
  std::error_code ec;
  // A missing or unreadable directory leaves the iterator empty, so the exact path is returned.
  if (std::filesystem::exists(exact, ec)) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string entryName = entry.path().filename().string();
    // The first match in directory order wins.
    if (strcasecmp(entryName.c_str(), name.c_str()) == 0) return dir + entryName;
  }
  return exact;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

FileBytes ReadWholeFile(const std::string& path) {
  FileBytes result;
  // Cleared so that a stale errno is not reported; EIO is used when the C library sets none.
  errno = 0;
  const FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    result.error = Describe(errno != 0 ? errno : EIO, path);
    return result;
  }
  std::uint8_t block[16384];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, file.get());
    result.bytes.insert(result.bytes.end(), block, block + got);
    // A short read means end of file or an error, and ferror below tells the two apart.
    if (got < sizeof block) break;
  }
  if (std::ferror(file.get())) {
    result.error = Describe(errno != 0 ? errno : EIO, path);
    // A partly read file yields no bytes, only the error.
    result.bytes.clear();
  }
  return result;
}

}  // namespace zorvani
