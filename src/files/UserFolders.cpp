/*
 * Resolves the player's home and the three XDG base folders from environment variables, checked
 * afresh on each call. The home falls back to the user database. CreateFolders builds a folder
 * path recursively from the top down, using ParentDirectory to climb toward the root.
 */
#include "UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "FileReplacement.h"

namespace zorvani {
namespace {

// The variable's value when it is an absolute path.
const char* AbsoluteVariable(const char* name) {
  // An empty value fails the '/' test on its terminating zero, so it counts as unset.
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : nullptr;
}

std::string BaseFolder(const char* variable, std::string_view underHome) {
  if (const char* value = AbsoluteVariable(variable)) return value;
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  // A home of "/" gives "/.config" rather than "//.config".
  return (home == "/" ? "" : home) + "/" + std::string(underHome);
}

}  // namespace

std::string HomeFolder() {
  if (const char* home = AbsoluteVariable("HOME")) return home;
  // Consulted only when $HOME is unusable; the database's folder must also be absolute.
  const passwd* user = ::getpwuid(::getuid());
  if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') return user->pw_dir;
  return {};
}

std::string ConfigHome() {
  return BaseFolder("XDG_CONFIG_HOME", ".config");
}

std::string DataHome() {
  return BaseFolder("XDG_DATA_HOME", ".local/share");
}

std::string CacheHome() {
  return BaseFolder("XDG_CACHE_HOME", ".cache");
}

bool CreateFolders(const std::string& path, unsigned mode) {
  struct stat info {};
  // An existing folder is success at once. Anything else at that name stops the walk with ENOTDIR.
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;  // a file stands where the folder should be
    return false;
  }
  const std::string parent = ParentDirectory(path);
  // The recursion stops at "/", whose parent is itself, and at "." for a relative name without a
  // slash. For "/a/b" it climbs to "/a", then to "/", which already exists.
  if (parent != path && parent != "." && !CreateFolders(parent, mode)) return false;
  // Another process creating the folder between the stat and this mkdir is not a failure. The
  // umask still narrows `mode`.
  return ::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0 || errno == EEXIST;
}

}  // namespace zorvani
