#include "SkinExport.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "DataFolders.h"
#include "FileReplacement.h"
#include "ProgramPaths.h"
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

bool Write(const QString& path, const QByteArray& bytes, ExportResult& result) {
  if (!ReplaceFileContents(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    result.error = "Could not write " + path.toStdString() + ": " + std::strerror(errno);
    return false;
  }
  ++result.filesWritten;
  return true;
}

}  // namespace

ExportResult ExportBuiltInSkin(const std::string& dir, const std::string& programDir) {
  ExportResult result;
  const QDir out(QString::fromStdString(dir));
  if (!out.mkpath(QStringLiteral("."))) {
    result.error = "Could not create the folder " + dir;
    return result;
  }
  for (const BuiltInPicture& picture : kPictures) {
    QFile source(QString::fromLatin1(picture.resource));
    if (!source.open(QIODevice::ReadOnly)) {
      result.error = std::string("The program lacks its picture ") + picture.resource;
      return result;
    }
    if (!Write(out.filePath(QString::fromLatin1(picture.fileName)), source.readAll(), result))
      return result;
  }
  std::vector<std::string> sounds = {"0.wav", "1.wav", "3.wav", "7.wav", "Win.wav"};
  for (int track = 0; track < 10; ++track) sounds.push_back(std::to_string(track) + ".mid");
  for (const std::string& suffix : sounds) {
    // Beside the program or installed with it, as the game finds them.
    const std::string path = FindDataFile(programDir, "Zorvani" + suffix);
    if (path.empty()) continue;  // music is optional; a missing sound is the game's news
    const FileBytes file = ReadWholeFile(path, suffix.ends_with(".mid") ? kLargestMusicFile : kLargestSoundFile);
    if (!file.ok()) {
      result.error = file.error;
      return result;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(file.bytes.data()),
                           static_cast<qsizetype>(file.bytes.size()));
    if (!Write(out.filePath(QString::fromStdString("Zorvani" + suffix)), bytes, result))
      return result;
  }
  Write(out.filePath(QStringLiteral("Testing.ini")), QByteArray(kSettings), result);
  return result;
}

int RunSkinExport(const std::string& dir, std::string_view program) {
  const ExportResult result =
      ExportBuiltInSkin(dir, ProgramPathsOf(CurrentExecutablePath()).ProgramDir);
  if (!result.error.empty()) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 result.error.c_str());
    return 1;
  }
  std::printf("Wrote %d files of the built-in skin to %s\n", result.filesWritten, dir.c_str());
  return 0;
}

}  // namespace zorvani
