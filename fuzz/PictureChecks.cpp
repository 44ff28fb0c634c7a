/*
 * Decodes the input as a JPEG and checks that the decoder's result is consistent. It then writes
 * the same bytes as a skin replacement file in a temporary folder, loads skin pictures into a copy
 * of the built-in assets and prepares reel artwork for a screen. A picture that decodes must be
 * taken unchanged, or fall back with one "too large" message. One that fails must leave the
 * built-in picture and produce one message naming the file.
 */
#include "PictureChecks.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "JpegDecoder.h"
#include "Messages.h"
#include "SkinAssets.h"

namespace zorvani::fuzz {
namespace {

// Counts the messages shown and keeps the last one, which the checks below read.
class CountedMessages : public Messages {
 public:
  void ShowInformation(std::string_view text) override {
    ++count;
    last = std::string(text);
  }
  int count = 0;
  std::string last;
};

// Where a replacement file goes, the picture it replaces, and the screen it is prepared for.
struct Placement {
  const char* fileName;
  // A pointer to a member, so that one placement reads the same field from the loaded copy and
  // from the built-in assets.
  QImage SkinAssets::*picture;
};

// Chosen by size % 5: an input of 12 bytes gives 2, so it replaces "Bet5But.jpg".
constexpr std::array<Placement, 5> kPlacements = {{
    {"tester.jpg", &SkinAssets::BackgroundPicture},
    {"motionx.jpg", &SkinAssets::BlurStripPicture},
    {"Bet5But.jpg", &SkinAssets::BetMaxButton},
    {"zorvani.jpg", &SkinAssets::SymbolSheetPicture},
    {"zorvani98.jpg", &SkinAssets::SymbolSheetPicture},  // the pre-scaled sheet, at 1024 wide
}};
// Chosen by (size / 7) % 5: 12 bytes gives 1, which is 800.
constexpr std::array<int, 5> kScreenWidths = {640, 800, 1024, 1366, 1920};

// The built-in pictures, decoded once; each input starts from a copy.
const SkinAssets& BuiltIn() {
  // Built once per process; each input works on a copy, so loads never change it.
  static const SkinAssets assets;
  return assets;
}

const QString& Folder() {
  // Lives for the whole process; the path ends in '/' so file names can be appended to it.
  static QTemporaryDir dir;
  static const QString path = dir.path() + QLatin1Char('/');
  return path;
}

std::string CheckDecoded(const DecodedJpeg& decoded) {
  if (decoded.ok()) {
    if (!decoded.error.isEmpty()) return "a decoded picture came with an error";
    if (decoded.image.format() != QImage::Format_RGB32) return "a decoded picture is not RGB32";
    if (!PictureSizeAllowed(decoded.image.width(), decoded.image.height())) {
      return "a picture beyond the size limits was decoded";
    }
  } else if (decoded.error.isEmpty()) {
    return "a picture failed without a reason";
  }
  return {};
}

}  // namespace

std::string CheckPicture(const uint8_t* data, size_t size) {
  const DecodedJpeg decoded = DecodeJpeg(data, size);
  if (std::string broken = CheckDecoded(decoded); !broken.empty()) return broken;

  const Placement& placement = kPlacements[size % kPlacements.size()];
  // Compares pointers, so this is true only for the last entry of kPlacements.
  const bool preScaled = placement.fileName == kPlacements.back().fileName;
  const int screenWidth = preScaled ? 1024 : kScreenWidths[(size / 7) % kScreenWidths.size()];

  const QString path = Folder() + QLatin1String(placement.fileName);
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "cannot write the file";
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  SkinAssets assets = BuiltIn();
  CountedMessages messages;
  const std::vector<std::string> folders = {Folder().toStdString()};
  assets.LoadSkinPictures(folders, QStringLiteral("Zorvani"), messages);
  assets.PrepareReelArtwork(screenWidth, folders, QStringLiteral("Zorvani"), messages);
  // Removed so that a later input with another placement does not find this file.
  QFile::remove(path);

  // A pre-scaled sheet is shown as it stands for its width; the skin's own sheet stays loaded.
  const QImage& picture =
      preScaled && decoded.ok() ? assets.SymbolSheet : assets.*placement.picture;
  const QImage& builtIn = BuiltIn().*placement.picture;
  if (decoded.ok()) {
    // A picture that decodes is taken, unless it is too large once scaled for this screen.
    const bool fellBack = messages.count == 1 && picture == builtIn &&
                          messages.last.find("too large for this screen") != std::string::npos;
    if (!fellBack && (messages.count != 0 || picture != decoded.image)) {
      return "a good picture was not taken as it is: " + messages.last;
    }
  } else {
    if (messages.count != 1) return "an undecodable picture was not reported exactly once";
    if (picture != builtIn) return "an undecodable picture did not leave the built-in one";
    if (messages.last.find(placement.fileName) == std::string::npos) {
      return "the message does not name the file: " + messages.last;
    }
  }
  // Whatever the input was, the scaled pictures and the reel geometry must exist.
  for (const QImage* ready : {&assets.BlurStrip, &assets.BonusBlurStrip, &assets.SymbolSheet}) {
    if (ready->isNull()) return "a scaled picture is missing";
  }
  if (assets.Geometry.CellSize <= 0 || assets.Geometry.BlurStripHeight <= 0) {
    return "the reel geometry is empty";
  }
  return {};
}

}  // namespace zorvani::fuzz
