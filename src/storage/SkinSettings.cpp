#include "SkinSettings.h"

#include <climits>
#include <optional>

#include "DataFolders.h"
#include "FileSearch.h"
#include "IniFile.h"
#include "WholeFile.h"

namespace zorvani {
namespace {

// The longest name the game puts after the prefix ("Win.wav").
constexpr std::size_t kLongestSoundSuffix = 7;

void AddProblem(SkinSettings& skin, const std::string& problem) {
  skin.Problem += (skin.Problem.empty() ? "" : "\n\n") + problem;
}

bool ReadSettingsFile(const std::string& path, SkinSettings& skin) {
  if (path.empty()) return false;
  // The found path always holds a directory, so the file is read where it is.
  const FileBytes file = ReadWholeFile(path, kLargestIniFile);
  if (!file.ok()) {
    // Found a moment ago, so it is there: it cannot be read (too large, no permission...).
    AddProblem(skin, ReadRefusal(path, file.reason) + " The skin keeps its usual sounds and title.");
    return true;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  ApplySkinSettings(IniSection::FromBytes(bytes, "Settings"), path, skin);
  return true;
}

}  // namespace

bool IsUsableSoundPrefix(std::string_view prefix) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = prefix.find('/', start);
    const bool last = slash == std::string_view::npos;
    const std::size_t length = (last ? prefix.size() : slash) - start;
    if (length + (last ? kLongestSoundSuffix : 0) > NAME_MAX) return false;
    if (last) return true;
    start = slash + 1;
  }
}

void ApplySkinSettings(const IniSection& settings, const std::string& path, SkinSettings& skin) {
  const std::string root = settings.ReadString("SoundRoot", skin.SkinPrefix);
  if (IsUsableSoundPrefix(root)) {
    skin.SkinPrefix = root;
  } else {
    AddProblem(skin, "The SoundRoot in " + path +
                         " is too long to name a file. The skin keeps its usual sounds.");
  }
  skin.GameTitle = CutText(settings.ReadString("AboutName", skin.GameTitle), kMaxGameTitleLength);
}

bool ReadSkinSettings(const std::string& programDir, SkinSettings& skin) {
  return ReadSettingsFile(FindDataFile(programDir, "Testing.ini"), skin);
}

bool ReadSkinFolderSettings(const std::string& skinDir, SkinSettings& skin) {
  return ReadSettingsFile(FindFileNoCase(skinDir, "Testing.ini"), skin);
}

}  // namespace zorvani
