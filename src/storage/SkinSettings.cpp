#include "SkinSettings.h"

#include "DataFolders.h"
#include "IniFile.h"

namespace zorvani {

bool ReadSkinSettings(const std::string& programDir, SkinSettings& skin) {
  const std::string path = FindDataFile(programDir, "Testing.ini");
  if (path.empty()) return false;
  // The found path always holds a directory, so the file is read where it is.
  const IniFile file(path);
  const IniSection settings = file.ReadSection("Settings");
  skin.SkinPrefix = settings.ReadString("SoundRoot", skin.SkinPrefix);
  skin.GameTitle = CutText(settings.ReadString("AboutName", skin.GameTitle), kMaxGameTitleLength);
  return true;
}

}  // namespace zorvani
