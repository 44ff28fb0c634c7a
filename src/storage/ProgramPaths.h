#pragma once
// The program's own name and folder, taken from the executable's path, and the files found by
// name beside it.

#include <string>
#include <string_view>

namespace zorvani {

struct ProgramPaths {
  std::string ProgramName;  // the executable's file name less its extension
  std::string ProgramDir;   // its directory, ending in '/' ("./" for a bare name)
};

ProgramPaths ProgramPathsOf(std::string_view executablePath);

// The running executable's path (from /proc/self/exe); empty when it cannot be found.
std::string CurrentExecutablePath();

// The saved-game file's name: ProgramName + ".ini" (a bare name, kept in the settings directory).
std::string SavedGamesFileName(std::string_view programName);

// The path of the regular file `name` in `dir` with its name matched without regard to (ASCII)
// case; empty when there is none. An exact match is preferred; among other matches the first in
// byte order is taken, so that the choice does not depend on the directory's order.
std::string FindFileNoCase(const std::string& dir, std::string_view name);

}  // namespace zorvani
