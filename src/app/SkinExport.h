#pragma once
// "zorvani --export-skin DIR": the built-in skin as files, a starting point for a skin of one's
// own. The pictures the game lets a skin replace are written under the names and in the formats
// it reads them in, with the sounds and music beside the program and a "Testing.ini".

#include <optional>
#include <string>

namespace zorvani {

struct ExportResult {
  int filesWritten = 0;
  std::string error;  // empty on success
};

// Writes into `dir` (created when missing). `programDir` (ending in '/') is where the built-in
// sounds and music are found.
ExportResult ExportBuiltInSkin(const std::string& dir, const std::string& programDir);

// Handles "--export-skin DIR" on the command line: the program's exit code when the option was
// given (the export done and reported on stdout or stderr), nothing otherwise.
std::optional<int> RunSkinExport(int argc, char** argv);

}  // namespace zorvani
