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

// Writes into `dir` (created when missing). A folder that holds anything already is refused
// unless `force` is given, so that a player's own skin is never overwritten by mistake; with it,
// files of the same names are replaced. Every file is written in full before any is put in
// place, so a failure (a full disk, say) replaces nothing. An error names the path and the
// system's reason. The built-in sounds and music are found in the data folders of a program in
// `programDir` (ending in '/'): beside it, then installed.
ExportResult ExportBuiltInSkin(const std::string& dir, const std::string& programDir,
                               bool force = false);

// "--export-skin DIR [--force]" for the running program: exports, reports on stdout (or on
// stderr after `program`'s name) and gives the exit code, 0 or 1.
int RunSkinExport(const std::string& dir, bool force, std::string_view program);

}  // namespace zorvani
