#include "ArtSpec.h"

#include <algorithm>
#include <cmath>

namespace zorvani {
namespace {

int AtDensity(int designPixels, int densityPercent) {
  return std::max(1, static_cast<int>(std::lround(designPixels * densityPercent / 100.0)));
}

}  // namespace

bool IsValidSpec(const ArtSpec& spec) {
  if (spec.cabinetWidth < 1 || spec.cabinetWidth > 16384) return false;
  if (spec.densityPercent < 25 || spec.densityPercent > 800) return false;
  return std::all_of(spec.buttonSizes.begin(), spec.buttonSizes.end(), [](QSize size) {
    return size.width() >= 1 && size.height() >= 1 && size.width() <= 4096 && size.height() <= 4096;
  });
}

int DigitGlyphWidth(const ArtSpec& spec) {
  return AtDensity(16, spec.densityPercent);
}

QSize EmblemSize(const ArtSpec& spec) {
  return {AtDensity(kEmblemWidth, spec.densityPercent),
          AtDensity(kEmblemHeight, spec.densityPercent)};
}

QString ArtVersion() {
  return QStringLiteral(ZORVANI_ART_VERSION);
}

}  // namespace zorvani
