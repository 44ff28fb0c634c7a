#include "SkinArtwork.h"

#include "DataFolders.h"

namespace zorvani {

std::vector<std::string> SkinFolders(const QString& programDir, const QString& skinDir) {
  std::vector<std::string> folders = DataFolders(programDir.toStdString());
  if (!skinDir.isEmpty()) folders.push_back(skinDir.toStdString());
  return folders;
}

void LoadSkinArtwork(SkinAssets& assets, const QString& programDir, const QString& skinDir,
                     const QString& skinPrefix, Messages& messages) {
  // Two passes rather than one search, so that a data file that cannot be decoded leaves the
  // skin's picture in place rather than the built-in one.
  if (!skinDir.isEmpty()) assets.LoadSkinPictures({skinDir.toStdString()}, skinPrefix, messages);
  assets.LoadSkinPictures(DataFolders(programDir.toStdString()), skinPrefix, messages);
}

}  // namespace zorvani
