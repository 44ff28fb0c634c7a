#include "SettingsFile.h"

#include <cerrno>
#include <cstring>
#include <span>

#include "FileReplacement.h"
#include "Messages.h"
#include "UserFolders.h"

namespace zorvani {
namespace {

// A settings file that cannot be written is not the player's news (see SettingsFile.h).
struct UntoldMessages : Messages {
  void ShowInformation(std::string_view) override {}
};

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

bool SettingsFile::WriteSection(std::string_view section,
                                std::initializer_list<IniEntry> entries) const {
  UntoldMessages untold;
  return WriteSection(section, entries, untold);
}

bool SettingsFile::WriteSection(std::string_view section, std::initializer_list<IniEntry> entries,
                                Messages& messages) const {
  if (Path().empty()) return false;  // no home: nothing can be remembered, nor expected to be
  if (!CreateFolders(ParentDirectory(Path()))) {
    messages.ShowInformation(WriteRefusal(file_.FileName(), std::strerror(errno)));
    return false;
  }
  file_.RemoveLeftoversOfKilledRuns();
  return file_.WriteSection(section, std::span<const IniEntry>(entries.begin(), entries.size()),
                            messages);
}

}  // namespace zorvani
