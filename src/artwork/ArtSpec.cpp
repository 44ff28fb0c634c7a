/*
 * Checks that an ArtSpec is within the renderer's bounds and derives the digit glyph width and the
 * emblem size from it. Both sizes go through ScreenScale::OwnSize, with the density given as a
 * fraction (150 % becomes 1.5). ArtVersion returns the art version fixed at build time.
 */
#include "ArtSpec.h"

#include <algorithm>
#include <cmath>

#include "ScreenScale.h"

namespace zorvani {
namespace {

// As the display sizes the pictures that keep their own pixel size.
int OwnSize(const ArtSpec& spec, int pictureLength) {
  return ScreenScale(spec.cabinetWidth).OwnSize(pictureLength, spec.densityPercent / 100.0);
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
  // A glyph is 16 logical pixels wide before OwnSize applies the density and any shrink for a
  // small cabinet.
  return OwnSize(spec, 16);
}

QSize EmblemSize(const ArtSpec& spec) {
  return {OwnSize(spec, kEmblemWidth), OwnSize(spec, kEmblemHeight)};
}

QString ArtVersion() {
  return QStringLiteral(ZORVANI_ART_VERSION);
}

}  // namespace zorvani
