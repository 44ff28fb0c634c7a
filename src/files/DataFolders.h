#pragma once
// Where the game's data files (sounds, music, manual, replacement pictures, the skin settings) are
// looked for: beside the program first, so that a build folder or a skin maker's folder works as it
// is, then in the installed data folder ../share/zorvani/ relative to the program. Nothing depends
// on the working directory.

#include <string>
#include <string_view>
#include <vector>

namespace zorvani {

// The installed data folder, relative to the program's folder.
inline constexpr std::string_view kInstalledDataFolder = "../share/zorvani/";

// The folders searched for data files, in order, each ending in '/': `programDir` as given, then
// the installed data folder (its path made plain: "/usr/bin/" gives "/usr/share/zorvani/").
std::vector<std::string> DataFolders(const std::string& programDir);

// The first regular file called `name` (matched without regard to case) in DataFolders(programDir);
// empty when there is none.
std::string FindDataFile(const std::string& programDir, std::string_view name);

// As FindDataFile, but when there is none: the path `name` would have beside the program, so that
// a message about the missing file names the place a player or skin maker would put it.
std::string DataFileOrBeside(const std::string& programDir, std::string_view name);

}  // namespace zorvani
