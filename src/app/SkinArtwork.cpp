#include "SkinArtwork.h"

#include "ProgramPaths.h"

namespace zorvani {

void LoadSkinArtwork(SkinAssets& assets, const QString& programDir, const QString& skinDir,
                     const QString& skinPrefix, int cabinetWidth, Messages& messages) {
  if (!skinDir.isEmpty()) assets.LoadSkinPictures(skinDir, skinPrefix, messages);
  assets.LoadSkinPictures(programDir, skinPrefix, messages);
  // A pre-scaled sheet replaces the symbol sheet picture; when none was taken from beside the
  // program, the unchanged picture is prepared again with the skin's folder to look in.
  const qint64 sheetBefore = assets.SymbolSheetPicture.cacheKey();
  assets.PrepareReelArtwork(cabinetWidth, programDir, skinPrefix, messages);
  if (!skinDir.isEmpty() && assets.SymbolSheetPicture.cacheKey() == sheetBefore) {
    assets.PrepareReelArtwork(cabinetWidth, skinDir, skinPrefix, messages);
  }
}

QString ChartFolder(const QString& programDir, const QString& skinDir) {
  const bool beside =
      !FindFileNoCase(programDir.toStdString(), std::string_view("Paychart.jpg")).empty();
  return beside || skinDir.isEmpty() ? programDir : skinDir;
}

}  // namespace zorvani
