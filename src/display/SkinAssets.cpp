#include "SkinAssets.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "FileSearch.h"
#include "JpegDecoder.h"

namespace zorvani {
namespace {

QImage BuiltIn(const char* name) {
  QFile file(QStringLiteral(":/art/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  if (QString::fromLatin1(name).endsWith(QLatin1String(".jpg"))) {
    return DecodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()),
                      static_cast<size_t>(bytes.size()))
        .image;
  }
  // RGB32 everywhere, so that masks and pictures combine pixel by pixel.
  return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

struct PreScaledSheet {
  int screenWidth;
  const char* suffix;  // after the skin prefix
  int cellSize;
};

constexpr std::array<PreScaledSheet, 5> kPreScaledSheets = {{
    {1600, "152.jpg", 152},
    {1280, "122.jpg", 122},
    {1152, "110.jpg", 110},
    {1024, "98.jpg", 98},
    {640, "61.jpg", 61},
}};

// A replacement file in the first of `folders` holding one, its name matched without regard to
// case; empty when there is none.
QString FindPicture(const std::vector<std::string>& folders, const QString& name) {
  return QString::fromStdString(FindFileInFolders(folders, name.toStdString()));
}

// `source` stretched to width x height; null when that size is beyond the picture limits or
// there is no memory for it.
QImage Stretched(const QImage& source, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (source.isNull() || !PictureSizeAllowed(width, height)) return {};
  return source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Tells the player that a replacement picture cannot be used.
void ReportPicture(const QString& path, const QString& reason, Messages& messages) {
  const QString text = QStringLiteral("The picture %1 could not be loaded: %2")
                           .arg(QFileInfo(path).fileName(), reason);
  messages.ShowInformation(text.toStdString());
}

constexpr char kTooLargeForScreen[] = "The picture is too large for this screen";

}  // namespace

SkinAssets::SkinAssets()
    : BackgroundPicture(BuiltIn("background.jpg")),
      BlurStripPicture(BuiltIn("blur.jpg")),
      BonusBlurStripPicture(BuiltIn("bonusblur.jpg")),
      SymbolSheetPicture(BuiltIn("symbols.jpg")),
      BetMaxButton(BuiltIn("bet5but.jpg")),
      SpinButton(BuiltIn("spinbut.jpg")),
      StopButton(BuiltIn("stopbut.jpg")),
      BetOneButton(BuiltIn("bet1but.jpg")),
      DigitsSmall(BuiltIn("digits_red.bmp")),
      GreenSmall(BuiltIn("digits_green.bmp")),
      BonusImg(BuiltIn("bonusimg.bmp")),
      Logo(BuiltIn("logo.bmp")),
      LogoMask(BuiltIn("logomask.bmp")) {}

bool SkinAssets::Replace(QImage SkinAssets::*picture, const QString& path, Messages& messages) {
  const DecodedJpeg decoded = DecodeJpegFile(path);
  if (!decoded.ok()) {
    ReportPicture(path, decoded.error, messages);
    return false;
  }
  this->*picture = decoded.image;
  replacedFrom_.emplace_back(picture, path);
  return true;
}

void SkinAssets::KeepWithinLimitsOnScreen(QImage SkinAssets::*picture, const char* builtInName,
                                          Messages& messages) {
  const QImage& current = this->*picture;
  if (PictureSizeAllowed(std::max(Scale(current.width()), 1),
                         std::max(Scale(current.height()), 1))) {
    return;
  }
  // Only a replacement file can be this large; the last one taken is the one shown.
  QString file;
  for (const auto& [replaced, path] : replacedFrom_) {
    if (replaced == picture) file = path;
  }
  ReportPicture(file, QLatin1String(kTooLargeForScreen), messages);
  this->*picture = BuiltIn(builtInName);
}

void SkinAssets::LoadSkinPictures(const std::vector<std::string>& folders,
                                  const QString& skinPrefix, Messages& messages) {
  const std::array<std::pair<QString, QImage SkinAssets::*>, 7> replacements = {{
      {QStringLiteral("tester.jpg"), &SkinAssets::BackgroundPicture},
      {QStringLiteral("motionx.jpg"), &SkinAssets::BlurStripPicture},
      {QStringLiteral("Bet5But.jpg"), &SkinAssets::BetMaxButton},
      {QStringLiteral("SpinBut.jpg"), &SkinAssets::SpinButton},
      {QStringLiteral("Bet1But.jpg"), &SkinAssets::BetOneButton},
      {QStringLiteral("StopBut.jpg"), &SkinAssets::StopButton},
      {skinPrefix + QStringLiteral(".jpg"), &SkinAssets::SymbolSheetPicture},
  }};
  for (const auto& [name, picture] : replacements) {
    const QString path = FindPicture(folders, name);
    if (!path.isEmpty()) Replace(picture, path, messages);
  }
}

void SkinAssets::PrepareReelArtwork(int screenWidth, const std::vector<std::string>& folders,
                                    const QString& skinPrefix, Messages& messages) {
  Scale = ScreenScale(screenWidth);
  // The blur strip and the buttons are drawn scaled for the screen (the background only ever
  // to the window's size): one that would be too large once scaled gives way to the built-in.
  const std::array<std::pair<QImage SkinAssets::*, const char*>, 5> scaledPictures = {{
      {&SkinAssets::BlurStripPicture, "blur.jpg"},
      {&SkinAssets::BetMaxButton, "bet5but.jpg"},
      {&SkinAssets::SpinButton, "spinbut.jpg"},
      {&SkinAssets::BetOneButton, "bet1but.jpg"},
      {&SkinAssets::StopButton, "stopbut.jpg"},
  }};
  for (const auto& [picture, builtInName] : scaledPictures) {
    KeepWithinLimitsOnScreen(picture, builtInName, messages);
  }
  BlurStrip = Stretched(BlurStripPicture, Scale(BlurStripPicture.width()),
                        Scale(BlurStripPicture.height()));
  BonusBlurStrip = Stretched(BonusBlurStripPicture, BlurStrip.width(), BlurStrip.height());

  bool preScaled = screenWidth == kDesignWidth;
  int cellSize = 76;
  for (const PreScaledSheet& sheet : kPreScaledSheets) {
    if (sheet.screenWidth != screenWidth) continue;
    const QString path = FindPicture(folders, skinPrefix + QLatin1String(sheet.suffix));
    if (!path.isEmpty() && Replace(&SkinAssets::SymbolSheetPicture, path, messages)) {
      preScaled = true;
      cellSize = sheet.cellSize;
    }
  }
  if (preScaled) {
    SymbolSheet = SymbolSheetPicture;
    Geometry.CellSize = cellSize;
  } else {
    KeepWithinLimitsOnScreen(&SkinAssets::SymbolSheetPicture, "symbols.jpg", messages);
    SymbolSheet = Stretched(SymbolSheetPicture, Scale(SymbolSheetPicture.width()),
                            Scale(SymbolSheetPicture.height()));
    Geometry.CellSize = Scale(76);
  }
  Geometry.CellPitch = Scale(85);
  Geometry.ReelOriginX = Scale(271);
  Geometry.ReelOriginY = Scale(234);
  Geometry.CellGap = Scale(6);
  Geometry.BlurStripHeight = std::max(BlurStrip.height(), 1);
}

}  // namespace zorvani
