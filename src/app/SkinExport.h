#pragma once
// "zorvani --export-skin DIR": the built-in skin as files, a starting point for a skin of one's
// own. The pictures the game lets a skin replace are written under the names and in the formats
// it reads them in, with the sounds and music beside the program and a "Testing.ini".

#include <string>
#include <string_view>

namespace zorvani {

struct ExportResult {
  int filesWritten = 0;
  std::string error;  // empty on success
};

// Writes into `dir` (created when missing). The built-in sounds and music are found in the data
// folders of a program in `programDir` (ending in '/'): beside it, then installed.
ExportResult ExportBuiltInSkin(const std::string& dir, const std::string& programDir);

// "--export-skin DIR" for the running program: exports, reports on stdout (or on stderr after
// `program`'s name) and gives the exit code, 0 or 1.
int RunSkinExport(const std::string& dir, std::string_view program);

}  // namespace zorvani
