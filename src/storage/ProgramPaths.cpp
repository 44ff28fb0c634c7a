/*
 * Derives the program's name and folder from an executable path, and finds the running
 * executable's path through /proc/self/exe.
 */
#include "ProgramPaths.h"

#include <unistd.h>

#include <vector>

namespace zorvani {

ProgramPaths ProgramPathsOf(std::string_view executablePath) {
  ProgramPaths paths;
  const auto slash = executablePath.rfind('/');
  const std::string_view fileName =
      slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
  paths.ProgramDir =
      slash == std::string_view::npos ? "./" : std::string(executablePath.substr(0, slash + 1));
  // The extension starts at the last dot; a name's leading dot does not start one.
  const auto dot = fileName.rfind('.');
  // Example: "/opt/game/run.bin" gives "run" and "/opt/game/"; "a.b.c" gives "a.b"; ".hidden"
  // keeps its whole name.
  paths.ProgramName =
      std::string(dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot));
  return paths;
}

std::string CurrentExecutablePath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    // readlink adds no terminator and cuts a long path silently, so a result that fills the buffer
    // may be cut; the buffer is then doubled and the read repeated.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string SavedGamesFileName(std::string_view programName) {
  return std::string(programName) + ".ini";
}

}  // namespace zorvani
