#include "SettingsFile.h"

#include <cerrno>
#include <cstring>

#include "FileReplacement.h"
#include "Messages.h"
#include "UserFolders.h"

namespace zorvani {
namespace {

// The caller is given the reason instead (see SettingsFile.h).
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

bool SettingsFile::WriteSection(std::string_view section, std::span<const IniEntry> entries,
                                std::string* reason) const {
  const auto failed = [&](const std::string& why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  if (Path().empty())
    return failed("there is no settings folder (neither XDG_CONFIG_HOME nor HOME is set)");
  const std::string folder = ParentDirectory(Path());
  errno = 0;
  if (!CreateFolders(folder))
    return failed(errno != 0 ? std::strerror(errno) : folder + " is not a folder");
  file_.RemoveLeftoversOfKilledRuns();
  errno = 0;
  UntoldMessages untold;
  if (file_.WriteSection(section, entries, untold)) return true;
  // The system call that failed left its reason; a file refused for what it holds leaves none.
  return failed(errno != 0 ? std::strerror(errno) : "its text could not be read");
}

}  // namespace zorvani
