#include "SkinSettings.h"

#include "DataFolders.h"
#include "FileSearch.h"
#include "IniFile.h"

namespace zorvani {
namespace {

bool ReadSettingsFile(const std::string& path, SkinSettings& skin) {
  if (path.empty()) return false;
  // The found path always holds a directory, so the file is read where it is.
  const IniFile file(path);
  const IniSection settings = file.ReadSection("Settings");
  skin.SkinPrefix = settings.ReadString("SoundRoot", skin.SkinPrefix);
  skin.GameTitle = CutText(settings.ReadString("AboutName", skin.GameTitle), kMaxGameTitleLength);
  return true;
}

}  // namespace

bool ReadSkinSettings(const std::string& programDir, SkinSettings& skin) {
  return ReadSettingsFile(FindDataFile(programDir, "Testing.ini"), skin);
}

bool ReadSkinFolderSettings(const std::string& skinDir, SkinSettings& skin) {
  return ReadSettingsFile(FindFileNoCase(skinDir, "Testing.ini"), skin);
}

}  // namespace zorvani
