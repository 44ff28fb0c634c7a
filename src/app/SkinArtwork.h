#pragma once
// A chosen skin's pictures: what its folder holds replaces the built-in pictures, and what lies
// beside the program replaces both, as it always has.

#include <QString>

#include "Messages.h"
#include "SkinAssets.h"

namespace zorvani {

// Loads the pictures into `assets`, which should hold the built-in ones: the replacement files
// of `skinDir` (empty for the built-in skin), then those of `programDir`, then the reel artwork
// for `cabinetWidth`, taking a pre-scaled symbol sheet from beside the program before one from
// the skin. An undecodable file is reported and its picture left as it was.
void LoadSkinArtwork(SkinAssets& assets, const QString& programDir, const QString& skinDir,
                     const QString& skinPrefix, int cabinetWidth, Messages& messages);

// The folder the payoff chart window reads "Paychart.jpg" from: beside the program when it is
// there, else the skin's folder.
QString ChartFolder(const QString& programDir, const QString& skinDir);

}  // namespace zorvani
