/*
 * Builds the skin list from folder scans. SkinFoldersIn lists sub-folders that hold at least one
 * regular file, and DiscoverSkins reads each one's Testing.ini for its title, letting roots added
 * later replace earlier entries with the same name. FindSkin and SettingsForSkin then pick one
 * entry and layer its settings between the defaults and the program's own Testing.ini. Filesystem
 * errors are taken through error_code, so a missing or unreadable folder gives fewer results
 * instead of an exception.
 */
#include "SkinCatalog.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "DataFolders.h"
#include "UserFolders.h"

namespace zorvani {
namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// Only regular files count; an error stops the scan and gives false.
bool HoldsAnyFile(const fs::path& dir) {
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) return true;
  }
  return false;
}

// The skin folders directly under `root`, by name.
std::map<std::string, std::string> SkinFoldersIn(const std::string& root) {
  std::map<std::string, std::string> folders;
  std::error_code error;
  if (root.empty() || !fs::is_directory(root, error)) return folders;
  // An error ends the listing quietly, with whatever was found before it.
  for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (!it->is_directory(kind) || !HoldsAnyFile(it->path())) continue;
    // Keyed by folder name, so the map keeps the skins in name order.
    folders[it->path().filename().string()] = WithSlash(it->path().string());
  }
  return folders;
}

SkinSettings DefaultSettings() {
  return {kBuiltInSkinName, kBuiltInSkinName};
}

}  // namespace

SkinPlaces DefaultSkinPlaces(const std::string& programDir) {
  SkinPlaces places;
  places.InstalledRoots.push_back(WithSlash(programDir) + std::string(kInstalledDataFolder) +
                                  "skins/");
  const std::string data = DataHome();
  if (!data.empty()) places.PlayerRoot = WithSlash(data) + "zorvani/skins/";
  return places;
}

std::vector<SkinEntry> DiscoverSkins(const SkinPlaces& places) {
  std::map<std::string, SkinEntry> found;
  auto add = [&found](const std::string& root, SkinOrigin origin) {
    for (const auto& [name, dir] : SkinFoldersIn(root)) {
      // The prefix starts at the built-in name and the title at the folder's name, so a
      // Testing.ini without AboutName leaves the folder's name as the title.
      SkinSettings settings{kBuiltInSkinName, name};
      ReadSkinFolderSettings(dir, settings);
      const std::string title = settings.GameTitle.empty() ? name : settings.GameTitle;
      found[name] = SkinEntry{name, title, dir, origin};
    }
  };
  // Earlier installed roots win over later ones; the player's folder over all of them.
  for (auto root = places.InstalledRoots.rbegin(); root != places.InstalledRoots.rend(); ++root)
    add(*root, SkinOrigin::Installed);
  // Added after all installed roots, so the player's skin replaces an installed one of the same
  // name.
  add(places.PlayerRoot, SkinOrigin::Player);

  std::vector<SkinEntry> skins{{"", kBuiltInSkinName, "", SkinOrigin::BuiltIn}};
  // One pass per origin keeps the installed skins ahead of the player's, each group in name order.
  for (SkinOrigin origin : {SkinOrigin::Installed, SkinOrigin::Player}) {
    for (const auto& [name, entry] : found) {
      if (entry.Origin == origin) skins.push_back(entry);
    }
  }
  return skins;
}

SkinEntry FindSkin(const std::vector<SkinEntry>& skins, const std::string& name) {
  const auto it = std::find_if(skins.begin(), skins.end(),
                               [&name](const SkinEntry& skin) { return skin.Name == name; });
  // The fallback is the built-in entry with the default origin, BuiltIn.
  if (name.empty() || it == skins.end()) return SkinEntry{"", kBuiltInSkinName, "", {}};
  return *it;
}

SkinSettings SettingsForSkin(const SkinEntry& skin, const std::string& programDir) {
  SkinSettings settings = DefaultSettings();
  // The built-in skin has no folder, so only the defaults and the program's file apply to it.
  if (!skin.Dir.empty()) ReadSkinFolderSettings(skin.Dir, settings);
  // Applied last, so its values override the skin folder's.
  ReadSkinSettings(programDir, settings);
  return settings;
}

bool CreatePlayerSkinFolder(const SkinPlaces& places, std::string& error) {
  if (places.PlayerRoot.empty()) {
    error = "There is no home folder to keep skins in.";
    return false;
  }
  std::error_code code;
  fs::create_directories(places.PlayerRoot, code);
  if (code || !fs::is_directory(places.PlayerRoot)) {
    error = "The folder " + places.PlayerRoot + " could not be created: " + code.message();
    return false;
  }
  return true;
}

}  // namespace zorvani
