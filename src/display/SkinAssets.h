#pragma once
// The cabinet's pictures: the built-in ones, replacement files (beside the program, installed with
// it or in a chosen skin's folder), and the reel artwork scaled for the cabinet's size, with the
// reel-window geometry derived from it. Pictures are decoded when a skin is loaded and scaled
// whenever the cabinet changes size, never while drawing.

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CabinetGeometry.h"
#include "Messages.h"
#include "RenderedArt.h"
#include "ScreenScale.h"

namespace zorvani {

struct ReelGeometry {
  int CellSize = kCellSize;
  int CellPitch = kCellPitch;
  int ReelOriginX = kReelOriginX;
  int ReelOriginY = kReelOriginY;
  int CellGap = kCellGap;
  int BlurStripHeight = kBlurStripHeight;
};

class SkinAssets {
 public:
  // The built-in pictures, decoded as a replacement file would be.
  SkinAssets();

  // Applies the replacement files found in `folders`, the first folder holding a file winning
  // (names matched without regard to case). A file that exists but cannot be decoded is
  // reported with its name and the decoder's reason; the picture stays as it was.
  void LoadSkinPictures(const std::vector<std::string>& folders, const QString& skinPrefix,
                        Messages& messages);
  // Scales the reel artwork for a cabinet `cabinetWidth` pixels wide (or takes a pre-scaled
  // symbol sheet from the first of `folders` holding one) and sets the geometry. May be called
  // again for another width: the loaded pictures stay as they are, and a pre-scaled sheet is
  // decoded (or reported unreadable) once.
  void PrepareReelArtwork(int cabinetWidth, const std::vector<std::string>& folders,
                          const QString& skinPrefix, Messages& messages);

  // The part `from` of `picture` (one of the loaded pictures below) at `size` pixels: a built-in
  // picture through BuiltInPictureAt, a replacement stretched.
  QImage ScaledPicture(const QImage& picture, const QRect& from, QSize size) const;
  // Whether `picture` (one of the loaded pictures below) is still the built-in one.
  bool IsBuiltIn(const QImage& picture) const;

  // Built-in pictures rendered at a cabinet's size (see BuiltInPictureAt): from the next
  // PrepareReelArtwork and ScaledPicture on, a built-in picture wanted at exactly a size they were
  // rendered at is taken from them. Replacement pictures never are.
  void SetRenderedArt(std::shared_ptr<const RenderedArt> art) { rendered_ = std::move(art); }
  const std::shared_ptr<const RenderedArt>& RenderedArtwork() const { return rendered_; }
  // While every built-in picture is shown from rendered ones (SetRenderedArt for the size prepared
  // last), the large built-in pictures let go of their pixels, keeping their size; the next
  // PrepareReelArtwork for a size without rendered pictures decodes them again.
  void ReleaseBuiltInPixels();
  // The rendered picture that stands for the part `from` of the built-in `picture` at `size`, when
  // one was rendered for exactly that; nothing for a replaced picture. For pictures that have
  // their own way of being enlarged when there is none (the digits, the emblem).
  std::optional<QImage> RenderedPictureOf(const QImage& picture, const QRect& from,
                                          QSize size) const;

  // After loading: the pictures at their natural size.
  QImage BackgroundPicture, BlurStripPicture, BonusBlurStripPicture, SymbolSheetPicture;
  QImage BetMaxButton, SpinButton, StopButton, BetOneButton;
  QImage DigitsSmall, GreenSmall, BonusImg, Logo, LogoMask;

  // After preparing: ready to copy.
  QImage BlurStrip, BonusBlurStrip, SymbolSheet;
  ReelGeometry Geometry;
  ScreenScale Scale;

 private:
  static constexpr size_t kPictureCount = 13;
  bool Replace(QImage& picture, const QString& path, Messages& messages);
  void RestoreBuiltInPixels();
  int IndexOf(const QImage& picture) const;
  // A replacement picture that would be beyond the picture limits once scaled for the cabinet is
  // reported with its file and gives way to the built-in one.
  void KeepWithinLimitsOnScreen(QImage& picture, Messages& messages);

  // The file each picture was taken from; empty for a built-in picture.
  std::array<QString, kPictureCount> replacedFrom_{};
  std::map<QString, QImage> preScaledSheets_;  // by path; a null image could not be decoded
  std::shared_ptr<const RenderedArt> rendered_;
  bool builtInPixelsReleased_ = false;
};

}  // namespace zorvani
