/*
 * Finds a settings file under the player's config folder and reads and writes its sections through
 * IniFile, decoding stored text into SettingsValue on the way in. A write first makes sure the
 * folder exists, clears what killed runs left behind, and only then hands the entries to IniFile.
 * Failures travel back as a reason string, which the Messages overload turns into information for
 * the player.
 */
#include "SettingsFile.h"

#include <cerrno>
#include <cstring>
#include <span>

#include "FileReplacement.h"
#include "Messages.h"
#include "UserFolders.h"

namespace zorvani {
namespace {

// An empty config home gives an empty path, which WriteSection reads as there being no settings
// folder at all.
std::string SettingsPath(std::string_view fileName) {
  const std::string config = ConfigHome();
  return config.empty() ? std::string() : config + "/zorvani/" + std::string(fileName);
}

}  // namespace

std::optional<SettingsValue> SettingsSection::Find(std::string_view key) const {
  const std::optional<std::string> raw = section_.Find(key);
  if (!raw) return std::nullopt;
  return DecodeSettingsValue(*raw);
}

SettingsFile::SettingsFile(std::string_view fileName) : file_(SettingsPath(fileName)) {}

SettingsSection SettingsFile::ReadSection(std::string_view section) const {
  return SettingsSection(file_.ReadSection(section));
}

bool SettingsFile::WriteSection(std::string_view section, std::span<const IniEntry> entries,
                                std::string* reason) const {
  const auto failed = [&](const std::string& why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  if (Path().empty())
    return failed("there is no settings folder (neither XDG_CONFIG_HOME nor HOME is set)");
  const std::string folder = ParentDirectory(Path());
  // Cleared so that a CreateFolders failure with no system error behind it is reported as the path
  // not being a folder, instead of as a stale error.
  errno = 0;
  if (!CreateFolders(folder))
    return failed(errno != 0 ? std::strerror(errno) : folder + " is not a folder");
  file_.RemoveLeftoversOfKilledRuns();
  const std::string why = file_.WriteSectionOrReason(section, entries);
  // True when no reason came back; otherwise failed stores the reason and yields false.
  return why.empty() || failed(why);
}

bool SettingsFile::WriteSection(std::string_view section, std::initializer_list<IniEntry> entries,
                                Messages& messages) const {
  std::string reason;
  if (WriteSection(section, entries, &reason)) return true;
  // Without a settings folder nothing can be remembered, nor expected to be.
  if (!Path().empty()) messages.ShowInformation(WriteRefusal(file_.FileName(), reason));
  return false;
}

}  // namespace zorvani
