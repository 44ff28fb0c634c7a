#pragma once
// The player's own folders, by the XDG Base Directory rule: $XDG_CONFIG_HOME, $XDG_DATA_HOME and
// $XDG_CACHE_HOME when they hold an absolute path; otherwise (unset, empty or relative: a relative
// value would depend on the working directory, and the rule says to ignore it) ~/.config,
// ~/.local/share and ~/.cache. Read afresh on each call, so tests may point them elsewhere.

#include <string>

namespace zorvani {

// The player's home: $HOME when it is an absolute path, else the one the user database gives;
// empty when neither is known.
std::string HomeFolder();

// The three base folders (without a trailing '/'); empty when the variable is not usable and
// no home is known.
std::string ConfigHome();
std::string DataHome();
std::string CacheHome();

// Creates the folder `path` and any missing parents, private to the player (as the rule asks of
// these folders, unless another `mode` is given); true when it is a folder afterwards, else false
// with errno saying why.
bool CreateFolders(const std::string& path, unsigned mode = 0700);

}  // namespace zorvani
