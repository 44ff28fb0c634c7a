#pragma once
// The game's own settings files beside the player's other settings, in ConfigHome()/zorvani/
// (window.ini, skin.ini), never in the saved games. They are INI files as IniFile reads and
// writes them (only the keys set change; written whole and renamed into place), with values in
// the form SettingsValues.h describes. A settings file that cannot be read only means that
// nothing is remembered; a write that fails gives its reason to the caller, who decides whether
// it is the player's news.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "IniFile.h"
#include "Messages.h"
#include "SettingsValues.h"

namespace zorvani {

// One section as the file held it when it was read.
class SettingsSection {
 public:
  explicit SettingsSection(IniSection section) : section_(std::move(section)) {}

  // The value of `key`, or nothing when the section lacks it.
  std::optional<SettingsValue> Find(std::string_view key) const;

 private:
  IniSection section_;
};

class SettingsFile {
 public:
  // The file `fileName` in the game's settings folder, worked out afresh here: tests point
  // XDG_CONFIG_HOME elsewhere between two files.
  explicit SettingsFile(std::string_view fileName);

  const std::string& Path() const { return file_.Path(); }

  SettingsSection ReadSection(std::string_view section) const;

  // Sets the keys of `section` to values made by the Encode functions of SettingsValues.h,
  // creating the folder when it is missing; false when the file could not be written, with the
  // reason in words ("Permission denied") in `reason` when it is given.
  bool WriteSection(std::string_view section, std::span<const IniEntry> entries,
                    std::string* reason = nullptr) const;
  bool WriteSection(std::string_view section, std::initializer_list<IniEntry> entries,
                    std::string* reason = nullptr) const {
    return WriteSection(section, std::span<const IniEntry>(entries.begin(), entries.size()),
                        reason);
  }
  // The same, telling the player of a failure with the file's name and the reason.
  bool WriteSection(std::string_view section, std::initializer_list<IniEntry> entries,
                    Messages& messages) const;

 private:
  IniFile file_;
};

}  // namespace zorvani
