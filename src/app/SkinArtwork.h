#pragma once
// A chosen skin's pictures: what its folder holds replaces the built-in pictures, and what lies
// beside the program (or in the installed data folder) replaces both, as it always has.

#include <QString>
#include <string>
#include <vector>

#include "Messages.h"
#include "SkinAssets.h"

namespace zorvani {

// The folders a replacement file is looked for in, in order: the data folders of a program in
// `programDir`, then `skinDir` (none for the built-in skin, whose `skinDir` is empty).
std::vector<std::string> SkinFolders(const QString& programDir, const QString& skinDir);

// Loads the pictures into `assets`, which should hold the built-in ones: the replacement files
// of `skinDir`, then those of the data folders. An undecodable file is reported and its picture
// left as it was. Preparing them for a size looks in SkinFolders(), so that a pre-scaled symbol
// sheet of the data folders comes before one of the skin.
void LoadSkinArtwork(SkinAssets& assets, const QString& programDir, const QString& skinDir,
                     const QString& skinPrefix, Messages& messages);

}  // namespace zorvani
