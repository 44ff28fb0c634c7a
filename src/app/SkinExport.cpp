#include "SkinExport.h"

#include <QFile>
#include <dirent.h>
#include <sys/stat.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <string_view>

#include "DataFolders.h"
#include "FileReplacement.h"
#include "ProgramPaths.h"
#include "UserFolders.h"
#include "WholeFile.h"

namespace zorvani {
namespace {

struct BuiltInPicture {
  const char* resource;
  const char* fileName;  // the name a replacement carries
};

constexpr std::array<BuiltInPicture, 8> kPictures = {{
    {":/art/background.jpg", "tester.jpg"},
    {":/art/blur.jpg", "motionx.jpg"},
    {":/art/symbols.jpg", "Zorvani.jpg"},
    {":/art/bet5but.jpg", "Bet5But.jpg"},
    {":/art/spinbut.jpg", "SpinBut.jpg"},
    {":/art/stopbut.jpg", "StopBut.jpg"},
    {":/art/bet1but.jpg", "Bet1But.jpg"},
    {":/chart/paychart.jpg", "Paychart.jpg"},
}};

// A starting point: the built-in prefix, and a title to change.
constexpr const char* kSettings = "[Settings]\r\nSoundRoot=Zorvani\r\nAboutName=Zorvani\r\n";

std::string Reason(int error) {
  return std::strerror(error != 0 ? error : EIO);
}

// True when `dir` holds anything but "." and "..".
bool HoldsAnything(const std::string& dir) {
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) return false;
  bool any = false;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      any = true;
      break;
    }
  }
  ::closedir(folder);
  return any;
}

struct ExportFile {
  std::string name;
  QByteArray bytes;
};

// The built-in skin as files: the pictures under the names a replacement carries, the sounds and
// music as the game finds them, and a Testing.ini. Empty with `error` set when one is missing.
std::vector<ExportFile> BuiltInSkinFiles(const std::string& programDir, std::string& error) {
  std::vector<ExportFile> files;
  for (const BuiltInPicture& picture : kPictures) {
    QFile source(QString::fromLatin1(picture.resource));
    if (!source.open(QIODevice::ReadOnly)) {
      error = std::string("The program lacks its picture ") + picture.resource;
      return {};
    }
    files.push_back({picture.fileName, source.readAll()});
  }
  std::vector<std::string> sounds = {"0.wav", "1.wav", "3.wav", "7.wav", "Win.wav"};
  for (int track = 0; track < 10; ++track) sounds.push_back(std::to_string(track) + ".mid");
  for (const std::string& suffix : sounds) {
    // Beside the program or installed with it, as the game finds them.
    const std::string path = FindDataFile(programDir, "Zorvani" + suffix);
    if (path.empty()) continue;  // music is optional; a missing sound is the game's news
    const FileBytes file =
        ReadWholeFile(path, suffix.ends_with(".mid") ? kLargestMusicFile : kLargestSoundFile);
    if (!file.ok()) {
      error = file.error;
      return {};
    }
    files.push_back({"Zorvani" + suffix,
                     QByteArray(reinterpret_cast<const char*>(file.bytes.data()),
                                static_cast<qsizetype>(file.bytes.size()))});
  }
  files.push_back({"Testing.ini", QByteArray(kSettings)});
  return files;
}

}  // namespace

ExportResult ExportBuiltInSkin(const std::string& dir, const std::string& programDir, bool force) {
  ExportResult result;
  const std::vector<ExportFile> files = BuiltInSkinFiles(programDir, result.error);
  if (!result.error.empty()) return result;

  struct stat info {};
  const bool existed = ::stat(dir.c_str(), &info) == 0;
  if (existed && !S_ISDIR(info.st_mode)) {
    result.error = "Could not create the folder " + dir + ": " + Reason(ENOTDIR);
    return result;
  }
  if (!existed && !CreateFolders(dir, 0777)) {
    result.error = "Could not create the folder " + dir + ": " + Reason(errno);
    return result;
  }
  if (existed && !force && HoldsAnything(dir)) {
    result.error = "The folder " + dir +
                   " holds files already; nothing was written (give --force to replace the "
                   "files of the same names)";
    return result;
  }

  // Every file written whole beside its place first; only then are they put in place.
  std::vector<std::unique_ptr<FileReplacement>> written;
  for (const ExportFile& file : files) {
    const std::string path = dir + "/" + file.name;
    written.push_back(std::make_unique<FileReplacement>(path));
    if (!written.back()->Append(std::string_view(file.bytes.constData(),
                                                 static_cast<std::size_t>(file.bytes.size())))) {
      result.error = "Could not write " + path + ": " + Reason(errno);
      return result;  // the temporary files go with `written`
    }
  }
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (!written[i]->Commit()) {
      result.error = "Could not write " + dir + "/" + files[i].name + ": " + Reason(errno);
      return result;
    }
    ++result.filesWritten;
  }
  return result;
}

int RunSkinExport(const std::string& dir, bool force, std::string_view program) {
  const ExportResult result =
      ExportBuiltInSkin(dir, ProgramPathsOf(CurrentExecutablePath()).ProgramDir, force);
  if (!result.error.empty()) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 result.error.c_str());
    return 1;
  }
  std::printf("Wrote %d files of the built-in skin to %s\n", result.filesWritten, dir.c_str());
  return 0;
}

}  // namespace zorvani
