#include "IniFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "IniNumbers.h"
#include "WholeFile.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace zorvani {

namespace {

enum class LoadResult { Loaded, Missing, Failed };

std::string ParentDirectory(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A missing file loads as an empty one.
// A section header missing its "]" is read with the following line as part of the section's
// name. No name the game asks for can reach such a section, and written back its name would span
// two lines again, so the file would grow by a line with every save: it is left out of the file.
void DropBrokenSections(CSimpleIniA& ini) {
  CSimpleIniA::TNamesDepend sections;
  ini.GetAllSections(sections);
  std::vector<std::string> broken;
  for (const auto& entry : sections) {
    const std::string name = entry.pItem;
    if (name.find_first_of("\r\n") != std::string::npos) broken.push_back(name);
  }
  for (const std::string& name : broken) ini.Delete(name.c_str(), nullptr);
}

LoadResult LoadIni(const std::string& path, CSimpleIniA& ini) {
  const FileBytes file = ReadWholeFile(path);
  if (!file.ok()) return file.missing() ? LoadResult::Missing : LoadResult::Failed;
  const char* data = reinterpret_cast<const char*>(file.bytes.data());
  return ini.LoadData(data, file.bytes.size()) < 0 ? LoadResult::Failed : LoadResult::Loaded;
}

// Creates `dir` and any missing parents; true when it exists as a directory afterwards.
bool MakeDirectories(const std::string& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::string parent = ParentDirectory(dir);
  if (parent != dir && parent != "." && !MakeDirectories(parent)) return false;
  // Settings are the user's own: the directory is created private to them.
  return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Replaces `target` with `data` in one step: the data goes to a temporary file in the same
// directory, is flushed to disk and renamed over the target. On failure the target is untouched
// and the temporary file is gone.
bool ReplaceFileContents(const std::string& target, const std::string& data) {
  const std::string dir = ParentDirectory(target);
  const std::string base = BaseName(target);

  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = dir + "/." + base + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) +
           ".tmp";
    // Created as a new file would be (0666 less the umask); the old file's mode is copied below.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  if (hadOld) (void)::fchmod(fd, old.st_mode & 07777);
  bool ok = WriteAll(fd, data);
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }

  // The rename itself is made durable by flushing the directory. The new contents are already in
  // place, so a file system that cannot flush a directory does not make the write a failure.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    (void)::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

// A line break inside a value would end the line and start a new key; the file keeps one line.
std::string OneLine(std::string value) {
  for (char& c : value) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return value;
}

}  // namespace

std::string CutText(std::string_view text, std::size_t maxLength) {
  if (text.size() <= maxLength) return std::string(text);
  std::size_t length = maxLength;
  // Back off over continuation bytes (10xxxxxx) so that a character is dropped whole.
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return std::string(text.substr(0, length));
}

std::string SettingsDirectory() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome != nullptr && *configHome != '\0') return configHome;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.config";
  const passwd* user = ::getpwuid(::getuid());
  if (user != nullptr && user->pw_dir != nullptr) return std::string(user->pw_dir) + "/.config";
  return ".config";
}

std::string ResolveIniPath(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return std::string(name);
  return SettingsDirectory() + "/" + std::string(name);
}

IniFile::IniFile(std::string_view name)
    : path_(ResolveIniPath(name)), inSettingsDirectory_(name.find('/') == std::string_view::npos) {}

std::string IniFile::FileName() const {
  return BaseName(path_);
}

IniSection IniFile::ReadSection(std::string_view section) const {
  IniSection result;
  CSimpleIniA ini;
  if (LoadIni(path_, ini) != LoadResult::Loaded) return result;
  const std::string sectionName(section);
  CSimpleIniA::TNamesDepend keys;
  ini.GetAllKeys(sectionName.c_str(), keys);
  keys.sort(CSimpleIniA::Entry::LoadOrder());
  for (const auto& key : keys) {
    const char* value = ini.GetValue(sectionName.c_str(), key.pItem, nullptr);
    if (value != nullptr)
      result.entries_.push_back({key.pItem, CutText(value, kMaxIniValueLength)});
  }
  return result;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return ReadSection(section).ReadString(key, fallback);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
  return ReadSection(section).ReadInteger(key, fallback);
}

std::optional<std::string> IniSection::Lookup(std::string_view key) const {
  // Key names match without regard to (ASCII) case, as the file's reader matches them.
  const auto sameName = [key](const IniEntry& entry) {
    return std::equal(entry.Key.begin(), entry.Key.end(), key.begin(), key.end(),
                      [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) ==
                               std::tolower(static_cast<unsigned char>(b));
                      });
  };
  const auto found = std::find_if(entries_.begin(), entries_.end(), sameName);
  if (found == entries_.end()) return std::nullopt;
  return found->Value;
}

std::string IniSection::ReadString(std::string_view key, std::string_view fallback) const {
  return Lookup(key).value_or(std::string(fallback));
}

int32_t IniSection::ReadInteger(std::string_view key, int32_t fallback) const {
  const std::optional<std::string> value = Lookup(key);
  return value ? ParseIniInteger(*value, fallback) : fallback;
}

bool IniFile::SectionExists(std::string_view section) const {
  CSimpleIniA ini;
  return LoadIni(path_, ini) == LoadResult::Loaded &&
         ini.SectionExists(std::string(section).c_str());
}

bool IniFile::WriteSection(std::string_view section, std::span<const IniEntry> entries,
                           Messages& messages) const {
  const auto write = [&]() -> bool {
    if (inSettingsDirectory_ && !MakeDirectories(ParentDirectory(path_))) return false;

    // A file reached through a link is replaced where it really lives; the link stays.
    std::string target = path_;
    struct stat link {};
    if (::lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      std::vector<char> resolved(PATH_MAX + 1, '\0');
      if (::realpath(path_.c_str(), resolved.data()) != nullptr) target = resolved.data();
    }

    CSimpleIniA ini;
    ini.SetSpaces(false);
    // An unreadable file is never replaced by one holding only this section.
    if (LoadIni(target, ini) == LoadResult::Failed) return false;
    DropBrokenSections(ini);
    const std::string sectionName(section);
    for (const IniEntry& entry : entries) {
      if (ini.SetValue(sectionName.c_str(), entry.Key.c_str(), OneLine(entry.Value).c_str()) < 0) {
        return false;
      }
    }
    std::string contents;
    if (ini.Save(contents) < 0) return false;
    return ReplaceFileContents(target, contents);
  };

  if (write()) return true;
  messages.ShowInformation("Unable to write to " + FileName());
  return false;
}

}  // namespace zorvani
