/*
 * Reads and writes named sections of an INI file, located either by a bare name in the settings
 * folder or by a given path. Reads load the file and parse the section again on every call,
 * cutting each value to kMaxIniValueLength, and a file that cannot be read gives fallbacks. A
 * write loads the whole file, swaps in one section, encodes it again as it was read and replaces
 * the file. A dated backup is kept first when the decoding was doubtful or the file is large.
 * WriteSection turns a failure into a message for the player.
 */
#include "IniFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "FileReplacement.h"
#include "IniNumbers.h"
#include "TextEncoding.h"
#include "UserFolders.h"
#include "WholeFile.h"

namespace zorvani {

namespace {

// The file's text, or nothing when it exists but cannot be read (`reason` says why). A missing
// file is empty.
std::optional<DecodedText> LoadText(const std::string& path, std::string* bytes = nullptr,
                                    std::string* reason = nullptr) {
  const FileBytes file = ReadWholeFile(path, kLargestIniFile);
  if (!file.ok()) {
    // A missing file decodes as empty text, so a write creates it; any other failure stops the
    // caller with a reason.
    if (!file.missing()) {
      if (reason != nullptr) *reason = file.reason;
      return std::nullopt;
    }
    return DecodedText{};
  }
  const std::string_view raw(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  // The raw bytes are kept so that a write can compare its output with them and back them up.
  if (bytes != nullptr) *bytes = std::string(raw);
  return DecodeText(raw);
}

std::string SystemReason(int error) {
  // An errno of 0 names no error, so it is reported as EIO.
  return std::strerror(error != 0 ? error : EIO);
}

// A file reached through a link is replaced where it really lives; the link stays.
std::string RealTarget(const std::string& path) {
  struct stat link {};
  // lstat examines the link itself, so only a symbolic link is resolved and a plain path is
  // returned unchanged.
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    std::vector<char> resolved(PATH_MAX + 1, '\0');
    // When realpath fails, the link's own path is used as the target.
    if (::realpath(path.c_str(), resolved.data()) != nullptr) return resolved.data();
  }
  return path;
}

}  // namespace

std::string ResolveIniPath(std::string_view name) {
  // Any slash means a path taken as given. A bare name goes in ConfigHome, and an empty result
  // means no file is known.
  if (name.find('/') != std::string_view::npos) return std::string(name);
  const std::string folder = ConfigHome();
  return folder.empty() ? std::string() : folder + "/" + std::string(name);
}

IniFile::IniFile(std::string_view name)
    : path_(ResolveIniPath(name)), inSettingsDirectory_(name.find('/') == std::string_view::npos) {}

std::string IniFile::FileName() const {
  return BaseName(path_);
}

IniSection IniSection::FromBytes(std::string_view bytes, std::string_view section) {
  return FromText(DecodeText(bytes).Text, section);
}

IniSection IniSection::FromText(std::string_view text, std::string_view section) {
  IniSection result;
  result.entries_ = IniTextSection(text, section);
  // Every value is cut to kMaxIniValueLength, whichever way the section was built.
  for (IniEntry& entry : result.entries_) entry.Value = CutText(entry.Value, kMaxIniValueLength);
  return result;
}

IniSection IniFile::ReadSection(std::string_view section) const {
  const FileBytes file = ReadWholeFile(path_, kLargestIniFile);
  // Any failure to read, missing file or not, gives an empty section, so every read returns its
  // fallback.
  if (!file.ok()) return {};
  return IniSection::FromBytes(
      std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()),
      section);
}

// Each call reads the file again; several keys from one section are cheaper through a single
// ReadSection.
std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return ReadSection(section).ReadString(key, fallback);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
  return ReadSection(section).ReadInteger(key, fallback);
}

std::optional<std::string> IniSection::Find(std::string_view key) const {
  // Key names match without regard to (ASCII) case, as the file's reader matches them.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  const auto sameName = [&](const IniEntry& entry) {
    // The four-iterator std::equal also compares lengths, so "Bet" does not match "Bets".
    return std::equal(entry.Key.begin(), entry.Key.end(), key.begin(), key.end(),
                      [&](char a, char b) { return lower(a) == lower(b); });
  };
  // The first of a key written twice counts.
  const auto found = std::find_if(entries_.begin(), entries_.end(), sameName);
  if (found == entries_.end()) return std::nullopt;
  return found->Value;
}

std::string IniSection::ReadString(std::string_view key, std::string_view fallback) const {
  return Find(key).value_or(std::string(fallback));
}

int32_t IniSection::ReadInteger(std::string_view key, int32_t fallback) const {
  const std::optional<std::string> value = Find(key);
  // A key that is present is parsed, and the fallback is passed on to ParseIniInteger as well.
  return value ? ParseIniInteger(*value, fallback) : fallback;
}

bool IniFile::SectionExists(std::string_view section) const {
  const std::optional<DecodedText> file = LoadText(path_);
  // An unreadable file counts as having no sections.
  return file && IniTextHasSection(file->Text, section);
}

std::optional<std::string> IniFile::ReadProblem() const {
  if (path_.empty()) return std::nullopt;
  std::string reason;
  // A missing file loads as empty text, so only an existing file that cannot be read gives a
  // reason.
  if (LoadText(path_, nullptr, &reason)) return std::nullopt;
  return reason;
}

std::string IniFile::WriteSectionOrReason(std::string_view section,
                                          std::span<const IniEntry> entries) const {
  if (path_.empty()) return "No folder for settings is known";
  // The reason is read from errno as CreateFolders left it.
  if (inSettingsDirectory_ && !CreateFolders(ParentDirectory(path_))) return SystemReason(errno);
  // Both the load and the replacement use the resolved target, so both see the same file through a
  // link.
  const std::string target = RealTarget(path_);

  std::string original;
  std::string reason;
  // An unreadable file is never replaced by one holding only this section.
  const std::optional<DecodedText> file = LoadText(target, &original, &reason);
  if (!file) return reason;
  const std::string text = SetIniTextSection(file->Text, section, entries);
  // The text is written back in the encoding and byte-order mark it was read with, so the
  // untouched lines keep their form.
  const std::string contents = EncodeText(text, file->Encoding, file->ByteOrderMark);

  // A backup is made only when the bytes really change. Since KeepBackupCopy keeps a day's first
  // copy, there is at most one backup per day.
  const bool doubtful = !file->Faithful || original.size() > kLargestTrustedIniFile;
  if (doubtful && contents != original && !KeepBackupCopy(target, original, BackupDate())) {
    return SystemReason(errno);
  }
  // The reason comes from errno as it stands after the replacement fails.
  if (!ReplaceFileContents(target, contents)) return SystemReason(errno);
  return {};
}

bool IniFile::WriteSection(std::string_view section, std::span<const IniEntry> entries,
                           Messages& messages) const {
  const std::string reason = WriteSectionOrReason(section, entries);
  if (reason.empty()) return true;
  // The player is told why the write failed, and the caller gets false.
  messages.ShowInformation(WriteRefusal(FileName(), reason));
  return false;
}

std::string WriteRefusal(std::string_view fileName, std::string_view reason) {
  // The reason is given without a full stop and gets one here, after a blank line below the file's
  // name.
  return "Unable to write to " + std::string(fileName) + "\n\n" + std::string(reason) + ".";
}

std::string ReadRefusal(std::string_view fileName, std::string_view reason) {
  return "Unable to read " + std::string(fileName) + "\n\n" + std::string(reason) + ".";
}

void IniFile::RemoveLeftoversOfKilledRuns() const {
  if (path_.empty()) return;
  // Temporary files are written next to the real target, so that folder is the one searched, not a
  // link's.
  RemoveStaleTemporaryFiles(RealTarget(path_));
}

}  // namespace zorvani
