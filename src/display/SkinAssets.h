#pragma once
// The cabinet's pictures: the built-in ones, replacement files (beside the program, installed with
// it or in a chosen skin's folder), and the reel
// artwork scaled once for the screen, with the reel-window geometry derived from it. Nothing is
// decoded or scaled after start-up.

#include <QImage>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "Messages.h"
#include "ScreenScale.h"

namespace zorvani {

struct ReelGeometry {
  int CellSize = 76;
  int CellPitch = 85;
  int ReelOriginX = 271;
  int ReelOriginY = 234;
  int CellGap = 6;
  int BlurStripHeight = 912;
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
  // Scales the reel artwork for the screen (or takes a pre-scaled symbol sheet from the first of
  // `folders` holding one) and sets the geometry.
  void PrepareReelArtwork(int screenWidth, const std::vector<std::string>& folders,
                          const QString& skinPrefix, Messages& messages);

  // After loading: the pictures at their natural size.
  QImage BackgroundPicture, BlurStripPicture, BonusBlurStripPicture, SymbolSheetPicture;
  QImage BetMaxButton, SpinButton, StopButton, BetOneButton;
  QImage DigitsSmall, GreenSmall, BonusImg, Logo, LogoMask;

  // After preparing: ready to copy.
  QImage BlurStrip, BonusBlurStrip, SymbolSheet;
  ReelGeometry Geometry;
  ScreenScale Scale;

 private:
  bool Replace(QImage SkinAssets::*picture, const QString& path, Messages& messages);
  // A picture drawn scaled for the screen that would be beyond the picture limits once scaled is
  // reported with its file and replaced by the built-in `builtInName`.
  void KeepWithinLimitsOnScreen(QImage SkinAssets::*picture, const char* builtInName,
                                Messages& messages);

  // The pictures taken from replacement files, and the files, in the order they were taken.
  std::vector<std::pair<QImage SkinAssets::*, QString>> replacedFrom_;
};

}  // namespace zorvani
