#include "SkinAssets.h"

#include <sys/mman.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "BuiltInArt.h"
#include "FileSearch.h"
#include "JpegDecoder.h"
#include "RenderedPicture.h"

namespace zorvani {
namespace {

struct BuiltInFile {
  QImage SkinAssets::*picture;
  const char* name;  // under :/art/
};

// Symbol sheets a skin may ship ready-made for one cabinet width, in pixels; their cells are taken
// as they stand (98 at 1024 wide, where the scaled cell would be 97).
struct PreScaledSheet {
  int cabinetWidth;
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

constexpr std::array<BuiltInFile, 13> kBuiltInFiles = {{
    {&SkinAssets::BackgroundPicture, "background.jpg"},
    {&SkinAssets::BlurStripPicture, "blur.jpg"},
    {&SkinAssets::BonusBlurStripPicture, "bonusblur.jpg"},
    {&SkinAssets::SymbolSheetPicture, "symbols.jpg"},
    {&SkinAssets::BetMaxButton, "bet5but.jpg"},
    {&SkinAssets::SpinButton, "spinbut.jpg"},
    {&SkinAssets::StopButton, "stopbut.jpg"},
    {&SkinAssets::BetOneButton, "bet1but.jpg"},
    {&SkinAssets::DigitsSmall, "digits_red.bmp"},
    {&SkinAssets::GreenSmall, "digits_green.bmp"},
    {&SkinAssets::BonusImg, "bonusimg.bmp"},
    {&SkinAssets::Logo, "logo.bmp"},
    {&SkinAssets::LogoMask, "logomask.bmp"},
}};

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

struct Pages {
  void* start;
  size_t bytes;
};

// A picture of `size` whose pixels take no memory: pages that are never written read as the
// system's one page of zeros (black). It keeps a built-in picture's size while its pixels are
// not needed. A null picture when the pages cannot be had.
QImage Hollow(QSize size) {
  const size_t bytes = static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()) * 4;
  if (bytes == 0) return {};
  void* start = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (start == MAP_FAILED) return {};
  auto* pages = new Pages{start, bytes};
  return QImage(
      static_cast<const uchar*>(start), size.width(), size.height(), QImage::Format_RGB32,
      [](void* info) {
        const auto* released = static_cast<Pages*>(info);
        munmap(released->start, released->bytes);
        delete released;
      },
      pages);
}

// The large built-in pictures (the JPEG files), shown from rendered ones once those are in:
// decoded again only for a size without them. The bitmaps (digits, icons, emblem) are small and
// stay.
bool Releasable(const BuiltInFile& file) {
  return QLatin1String(file.name).endsWith(QLatin1String(".jpg"));
}

// A replacement file in the first of `folders` holding one, its name matched without regard to
// case; empty when there is none.
QString FindPicture(const std::vector<std::string>& folders, const QString& name) {
  return QString::fromStdString(FindFileInFolders(folders, name.toStdString()));
}

// Tells the player that a replacement picture cannot be used.
void ReportPicture(const QString& path, const QString& reason, Messages& messages) {
  const QString text = QStringLiteral("The picture %1 could not be loaded: %2")
                           .arg(QFileInfo(path).fileName(), reason);
  messages.ShowInformation(text.toStdString());
}

constexpr char kTooLargeForScreen[] = "The picture is too large for this screen";

}  // namespace

SkinAssets::SkinAssets() {
  for (const BuiltInFile& file : kBuiltInFiles) this->*file.picture = BuiltIn(file.name);
}

int SkinAssets::IndexOf(const QImage& picture) const {
  for (size_t i = 0; i < kBuiltInFiles.size(); ++i) {
    if (&(this->*kBuiltInFiles[i].picture) == &picture) return static_cast<int>(i);
  }
  return -1;
}

bool SkinAssets::IsBuiltIn(const QImage& picture) const {
  const int index = IndexOf(picture);
  return index >= 0 && replacedFrom_[static_cast<size_t>(index)].isEmpty();
}

QImage SkinAssets::ScaledPicture(const QImage& picture, const QRect& from, QSize size) const {
  if (IsBuiltIn(picture)) {
    return BuiltInPictureAt(
        QLatin1String(kBuiltInFiles[static_cast<size_t>(IndexOf(picture))].name), picture, from,
        size, rendered_.get());
  }
  // Null when that size is beyond the picture limits or there is no memory for it.
  size = size.expandedTo(QSize(1, 1));
  if (picture.isNull() || !PictureSizeAllowed(size.width(), size.height())) return {};
  return picture.copy(from).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<QImage> SkinAssets::RenderedPictureOf(const QImage& picture, const QRect& from,
                                                    QSize size) const {
  if (!IsBuiltIn(picture) || !rendered_) return std::nullopt;
  return RenderedPicture(*rendered_,
                         QLatin1String(kBuiltInFiles[static_cast<size_t>(IndexOf(picture))].name),
                         picture.size(), from, size);
}

bool SkinAssets::Replace(QImage& picture, const QString& path, Messages& messages) {
  const DecodedJpeg decoded = DecodeJpegFile(path);
  if (!decoded.ok()) {
    ReportPicture(path, decoded.error, messages);
    return false;
  }
  picture = decoded.image;
  if (const int index = IndexOf(picture); index >= 0)
    replacedFrom_[static_cast<size_t>(index)] = path;
  return true;
}

void SkinAssets::KeepWithinLimitsOnScreen(QImage& picture, Messages& messages) {
  if (IsBuiltIn(picture) || IndexOf(picture) < 0) return;
  if (PictureSizeAllowed(std::max(Scale(picture.width()), 1), std::max(Scale(picture.height()), 1)))
    return;
  const size_t i = static_cast<size_t>(IndexOf(picture));
  ReportPicture(replacedFrom_[i], QLatin1String(kTooLargeForScreen), messages);
  picture = BuiltIn(kBuiltInFiles[i].name);
  replacedFrom_[i].clear();
}

void SkinAssets::LoadSkinPictures(const std::vector<std::string>& folders,
                                  const QString& skinPrefix, Messages& messages) {
  const std::array<std::pair<QString, QImage*>, 7> replacements = {{
      {QStringLiteral("tester.jpg"), &BackgroundPicture},
      {QStringLiteral("motionx.jpg"), &BlurStripPicture},
      {QStringLiteral("Bet5But.jpg"), &BetMaxButton},
      {QStringLiteral("SpinBut.jpg"), &SpinButton},
      {QStringLiteral("Bet1But.jpg"), &BetOneButton},
      {QStringLiteral("StopBut.jpg"), &StopButton},
      {skinPrefix + QStringLiteral(".jpg"), &SymbolSheetPicture},
  }};
  for (const auto& [name, picture] : replacements) {
    const QString path = FindPicture(folders, name);
    if (!path.isEmpty()) Replace(*picture, path, messages);
  }
}

void SkinAssets::ReleaseBuiltInPixels() {
  // Only while the rendered pictures are all there, made for the size prepared.
  if (!rendered_ || rendered_->spec.cabinetWidth != Scale.CabinetWidth() ||
      !HasExpectedShape(*rendered_))
    return;
  for (size_t i = 0; i < kBuiltInFiles.size(); ++i) {
    if (!Releasable(kBuiltInFiles[i]) || !replacedFrom_[i].isEmpty()) continue;
    QImage& picture = this->*kBuiltInFiles[i].picture;
    if (QImage hollow = Hollow(picture.size()); !hollow.isNull()) picture = std::move(hollow);
  }
  builtInPixelsReleased_ = true;
}

void SkinAssets::RestoreBuiltInPixels() {
  if (!builtInPixelsReleased_) return;
  for (size_t i = 0; i < kBuiltInFiles.size(); ++i) {
    if (Releasable(kBuiltInFiles[i]) && replacedFrom_[i].isEmpty())
      this->*kBuiltInFiles[i].picture = BuiltIn(kBuiltInFiles[i].name);
  }
  builtInPixelsReleased_ = false;
}

void SkinAssets::PrepareReelArtwork(int cabinetWidth, const std::vector<std::string>& folders,
                                    const QString& skinPrefix, Messages& messages) {
  // Pictures rendered for another size do not stand for the built-in ones at this one.
  if (!rendered_ || rendered_->spec.cabinetWidth != cabinetWidth) RestoreBuiltInPixels();
  Scale = ScreenScale(cabinetWidth);
  // The blur strip and the buttons are drawn scaled for the cabinet (the background only ever to
  // the window's size): one that would be too large once scaled gives way to the built-in.
  for (QImage* picture :
       {&BlurStripPicture, &BetMaxButton, &SpinButton, &BetOneButton, &StopButton})
    KeepWithinLimitsOnScreen(*picture, messages);
  const QRect blurRect = BlurStripPicture.rect();
  BlurStrip = ScaledPicture(BlurStripPicture, blurRect,
                            QSize(Scale(blurRect.width()), Scale(blurRect.height())));
  BonusBlurStrip =
      ScaledPicture(BonusBlurStripPicture, BonusBlurStripPicture.rect(), BlurStrip.size());

  // A sheet made for this width is taken as it stands; it replaces the loaded sheet only here, so
  // that the cabinet at another width is scaled from the skin's own sheet again.
  const QImage* preScaled = cabinetWidth == kDesignWidth ? &SymbolSheetPicture : nullptr;
  int cellSize = kCellSize;
  for (const PreScaledSheet& sheet : kPreScaledSheets) {
    if (sheet.cabinetWidth != cabinetWidth) continue;
    const QString path = FindPicture(folders, skinPrefix + QLatin1String(sheet.suffix));
    if (path.isEmpty()) continue;
    auto known = preScaledSheets_.find(path);
    if (known == preScaledSheets_.end()) {
      QImage decoded;
      Replace(decoded, path, messages);
      known = preScaledSheets_.emplace(path, decoded).first;
    }
    if (!known->second.isNull()) {
      preScaled = &known->second;
      cellSize = sheet.cellSize;
    }
  }
  if (preScaled != nullptr) {
    SymbolSheet = *preScaled;
    Geometry.CellSize = cellSize;
  } else {
    KeepWithinLimitsOnScreen(SymbolSheetPicture, messages);
    SymbolSheet =
        ScaledPicture(SymbolSheetPicture, SymbolSheetPicture.rect(),
                      QSize(Scale(SymbolSheetPicture.width()), Scale(SymbolSheetPicture.height())));
    Geometry.CellSize = Scale(kCellSize);
  }
  Geometry.CellPitch = Scale(kCellPitch);
  Geometry.ReelOriginX = Scale(kReelOriginX);
  Geometry.ReelOriginY = Scale(kReelOriginY);
  Geometry.CellGap = Scale(kCellGap);
  Geometry.BlurStripHeight = std::max(BlurStrip.height(), 1);
}

}  // namespace zorvani
