#pragma once
// The program's own name and folder, taken from the executable's path.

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

}  // namespace zorvani
