#pragma once
// The program's command line: --help, --version and --export-skin DIR [--force], and Qt's own options
// (-platform, -style, -geometry...), which are left for QApplication. Read before the window system
// is touched, so that --help works without a display.

#include <string>
#include <string_view>
#include <vector>

namespace zorvani {

struct CommandLine {
  enum class Action { Play, ShowHelp, ShowVersion, ExportSkin, Refuse };
  Action action = Action::Play;
  std::string error;   // for Refuse: one line, e.g. "unknown option '--fast'"
  std::string folder;  // for ExportSkin: the folder to write the built-in skin into
  bool force = false;  // for ExportSkin: write into a folder that holds files already
};

// Reads the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// "Usage: <program> [OPTION]..." and the options, each line ending in '\n'.
std::string UsageLine(std::string_view program);
std::string HelpText(std::string_view program);
// "Zorvani Slots <version>\n".
std::string VersionText();

}  // namespace zorvani
