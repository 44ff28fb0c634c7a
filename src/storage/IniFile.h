#pragma once
// The game's INI files. Every read loads the file afresh, so that what the player edits by hand
// between two reads is seen; every write replaces the whole file in one step (a temporary file
// beside it, flushed and renamed over it), so that a crash or a full disk never leaves half a file.
//
// A save never makes the file worse: it changes only the keys it sets (IniText.h says how lines
// are read) and keeps everything else byte for byte, in the encoding the file was found in
// (TextEncoding.h). A file the reader is not sure it understands (a NUL byte, bytes that are not
// valid in its encoding, or more than kLargestTrustedIniFile bytes) is
// first kept whole beside itself as "<name>.bak-<YYYY-MM-DD>", once a day; when that copy cannot
// be made, the write is refused. A read-only file is never replaced.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "IniText.h"
#include "Messages.h"
#include "Utf8Text.h"

namespace zorvani {

// Longest value a read returns, in characters; longer values are cut.
inline constexpr std::size_t kMaxIniValueLength = 2047;

// The saved games of nine slots take a few kilobytes; a file far beyond that was not made by the
// game, and is kept in a copy before the game rewrites it.
inline constexpr std::size_t kLargestTrustedIniFile = 1 << 20;

// Where a file name lives: a bare name (no '/') in the player's settings folder (ConfigHome(),
// UserFolders.h), any other name as given. Empty when a bare name has no settings folder (no
// home is known): such a file is never read or written.
std::string ResolveIniPath(std::string_view name);

// One section as the file held it when it was read: reading several keys costs one load.
class IniSection {
 public:
  // `section` of a file's bytes as the file reader takes them (encoding found, values cut to
  // kMaxIniValueLength): what IniFile::ReadSection gives for a file holding them.
  static IniSection FromBytes(std::string_view bytes, std::string_view section);
  // The same from text already decoded (DecodeText), to read several sections of one text.
  static IniSection FromText(std::string_view text, std::string_view section);

  // As IniFile::ReadString and ReadInteger, within this section.
  std::string ReadString(std::string_view key, std::string_view fallback) const;
  int32_t ReadInteger(std::string_view key, int32_t fallback) const;
  // The value of `key`, or nothing when the section lacks it.
  std::optional<std::string> Find(std::string_view key) const;

 private:
  friend class IniFile;

  std::vector<IniEntry> entries_;  // in file order, values already cut to kMaxIniValueLength
};

// What the player is told of a file that cannot be written or read: "Unable to write to
// zorvani.ini" (or "Unable to read zorvani.ini"), then the system's reason on a line of its own.
std::string WriteRefusal(std::string_view fileName, std::string_view reason);
std::string ReadRefusal(std::string_view fileName, std::string_view reason);

class IniFile {
 public:
  // `name` is a bare file name (kept in the settings directory) or a path.
  explicit IniFile(std::string_view name);

  // The file the reads and writes go to.
  const std::string& Path() const { return path_; }
  // The file name without its directory, as the player is told it.
  std::string FileName() const;

  // The value of `key` in `section` (cut to kMaxIniValueLength), or `fallback` when the file, the
  // section or the key is missing or the file cannot be read. An empty value present in the file
  // is returned as empty. Of a key written twice, the first counts.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // As ReadString, taken as an integer (see ParseIniInteger); `fallback` when it is not one.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;
  bool SectionExists(std::string_view section) const;
  // Why a file that is there cannot be read (not a regular file, too large, no permission), or
  // nothing when it reads or is missing. Reads of such a file give their fallbacks.
  std::optional<std::string> ReadProblem() const;
  // All keys of `section`, read in one load (empty when the file or section is missing).
  IniSection ReadSection(std::string_view section) const;

  // Sets the given keys of `section` (added in the given order where new, changed in place where
  // present) and writes the whole file anew. On failure the old file is left untouched, the
  // player is told "Unable to write to <file name>" with the reason (WriteRefusal) and false is
  // returned.
  bool WriteSection(std::string_view section, std::span<const IniEntry> entries,
                    Messages& messages) const;
  // The same, telling no one: empty when written, else the reason ("Permission denied").
  std::string WriteSectionOrReason(std::string_view section,
                                   std::span<const IniEntry> entries) const;

  // Removes what an earlier run killed in the middle of a write left beside the file.
  void RemoveLeftoversOfKilledRuns() const;

 private:
  std::string path_;
  bool inSettingsDirectory_;
};

}  // namespace zorvani
