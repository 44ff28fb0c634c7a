/*
 * Builds the ordered list of folders where data files are searched, and looks a name up through
 * FileSearch, falling back to a path beside the program when nothing is found.
 */
#include "DataFolders.h"

#include <filesystem>

#include "FileSearch.h"

namespace zorvani {
namespace {

// An empty folder becomes "./", so a name appended to it still forms a usable path.
std::string WithSlash(std::string dir) {
  if (dir.empty()) return "./";
  if (dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

std::vector<std::string> DataFolders(const std::string& programDir) {
  const std::string beside = WithSlash(programDir);
  // lexically_normal folds the ".." on the text alone, so the folder need not exist.
  const std::filesystem::path installed =
      (std::filesystem::path(beside) / kInstalledDataFolder).lexically_normal();
  return {beside, WithSlash(installed.string())};
}

std::string FindDataFile(const std::string& programDir, std::string_view name) {
  return FindFileInFolders(DataFolders(programDir), name);
}

std::string DataFileOrBeside(const std::string& programDir, std::string_view name) {
  std::string path = FindDataFile(programDir, name);
  return path.empty() ? WithSlash(programDir) + std::string(name) : path;
}

}  // namespace zorvani
