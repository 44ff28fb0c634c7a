#pragma once
// The skins a player can choose from: the built-in one, the skins installed with the game
// (share/zorvani/skins/<name>/ beside the program's folder) and the player's own
// ($XDG_DATA_HOME/zorvani/skins/<name>/). A skin folder holds replacement pictures and sounds
// under the names the game looks for beside the program, and may hold a "Testing.ini".

#include <string>
#include <vector>

#include "SkinSettings.h"

namespace zorvani {

enum class SkinOrigin { BuiltIn, Installed, Player };

struct SkinEntry {
  std::string Name;   // the folder's name; empty for the built-in skin
  std::string Title;  // its "AboutName", else the folder's name
  std::string Dir;    // with its trailing '/'; empty for the built-in skin
  SkinOrigin Origin = SkinOrigin::BuiltIn;
};

struct SkinPlaces {
  std::vector<std::string> InstalledRoots;  // folders whose sub-folders are skins, in order
  std::string PlayerRoot;                   // the player's skins folder (may not exist yet)
};

// Where skins are looked for by a program in `programDir`: "skins/" in the installed data
// folder (../share/zorvani/skins/), and the player's folder under DataHome() (UserFolders.h:
// $XDG_DATA_HOME or ~/.local/share).
SkinPlaces DefaultSkinPlaces(const std::string& programDir);

// The built-in skin first, then installed skins, then the player's, each group by folder name.
// A player's skin with the same folder name as an installed one takes its place. Folders
// without any file are left out; reading never creates anything.
std::vector<SkinEntry> DiscoverSkins(const SkinPlaces& places);

// The entry called `name`; the built-in skin when there is none (or the name is empty).
SkinEntry FindSkin(const std::vector<SkinEntry>& skins, const std::string& name);

// The title and prefix a skin gives the game: the defaults, then the skin's "Testing.ini", then
// a "Testing.ini" beside the program (or in the installed data folder), which always has the last
// word.
SkinSettings SettingsForSkin(const SkinEntry& skin, const std::string& programDir);

// Makes sure the player's skins folder exists; false (with `error` set) when it cannot be made.
bool CreatePlayerSkinFolder(const SkinPlaces& places, std::string& error);

inline constexpr const char* kBuiltInSkinName = "Zorvani";

}  // namespace zorvani
