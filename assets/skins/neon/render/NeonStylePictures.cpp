// The neon cabinet's pictures by the names the build asks for them (ArtStyle.h). The symbol sheet
// is drawn from the vector sources at any cell size, so the sheets pre-scaled for large screens
// are crisp.

#include "ArtStyle.h"
#include "ImageFiles.h"
#include "NeonPictures.h"

namespace art {
namespace {

void WriteButton(ButtonKind kind, const QString& path) {
  WriteJpeg(neon::ButtonStates(kind), path);
}

constexpr StylePicture kPictures[] = {
    {"background", false, [](const QString& path, int) { WriteJpeg(neon::Background(), path); }},
    {"blur", false, [](const QString& path, int) { WriteJpeg(neon::BlurStrip(), path); }},
    {"button-bet-max", false,
     [](const QString& path, int) { WriteButton(ButtonKind::BetMax, path); }},
    {"button-spin", false, [](const QString& path, int) { WriteButton(ButtonKind::Spin, path); }},
    {"button-stop", false, [](const QString& path, int) { WriteButton(ButtonKind::Stop, path); }},
    {"button-bet-one", false,
     [](const QString& path, int) { WriteButton(ButtonKind::BetOne, path); }},
    // Without a size, the design's 76-pixel cells.
    {"symbols", true,
     [](const QString& path, int cell) {
       WriteJpeg(neon::SymbolSheet(cell == 0 ? 76 : cell), path);
     }},
};

}  // namespace

std::span<const StylePicture> StylePictures() {
  return kPictures;
}

}  // namespace art
