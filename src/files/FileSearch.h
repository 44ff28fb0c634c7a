#pragma once
// Files found by name in one folder without regard to the case of the name, as a skin maker who
// names a file "BET5BUT.JPG" or "bet5but.jpg" expects.

#include <string>
#include <string_view>
#include <vector>

namespace zorvani {

// The path of the regular file `name` in `dir` (with or without a trailing '/'; empty means the
// working directory) with its name matched without regard to ASCII case; empty when there is
// none. An exact match is preferred; among other matches the first in byte order is taken, so that
// the choice does not depend on the directory's order. Folders never match.
std::string FindFileNoCase(const std::string& dir, std::string_view name);

// FindFileNoCase in each of `folders` in turn: the first folder holding the file wins. Empty
// when none holds it.
std::string FindFileInFolders(const std::vector<std::string>& folders, std::string_view name);

// True when `path` names a regular file (or a link to one). An empty path never exists.
bool FileExists(const std::string& path);

}  // namespace zorvani
