#pragma once
// A "Testing.ini" beside the executable lets a skin builder try other sounds and another title
// without rebuilding: its "Settings" section names the sound folder and the About box's title.

#include <cstddef>
#include <string>
#include <string_view>

#include "IniFile.h"

namespace zorvani {

inline constexpr std::size_t kMaxGameTitleLength = 30;

struct SkinSettings {
  std::string SkinPrefix;  // "SoundRoot"
  std::string GameTitle;   // "AboutName", at most 30 characters
  // What the player should hear of a settings file that could not be used (unreadable, or a
  // SoundRoot no file can be named by); empty when all is well.
  std::string Problem = {};
};

// True when `prefix` can begin the name of every sound and music file ("<prefix>Win.wav"): no
// part of the path it makes is longer than a file name may be.
bool IsUsableSoundPrefix(std::string_view prefix);

// Reads the settings from "Testing.ini" in the data folders of a program in `programDir` (beside
// it, else installed; its name matched without regard to case) over the values `skin` holds; a
// key the file lacks keeps the value, a key present but empty empties it. A file that cannot be
// read, or a SoundRoot that is no usable prefix, keeps the values and says why in Problem.
// Returns false, changing nothing, when there is no such file.
bool ReadSkinSettings(const std::string& programDir, SkinSettings& skin);

// The "Settings" section of a Testing.ini at `path` as read, applied over `skin` as
// ReadSkinSettings does.
void ApplySkinSettings(const IniSection& settings, const std::string& path, SkinSettings& skin);

// As ReadSkinSettings, from the "Testing.ini" in the skin folder `skinDir` alone.
bool ReadSkinFolderSettings(const std::string& skinDir, SkinSettings& skin);

}  // namespace zorvani
