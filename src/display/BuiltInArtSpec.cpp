/*
 * Fills an ArtSpec from the scale: the cabinet width, the density in percent, and each button's
 * drawn size.
 */
#include "BuiltInArtSpec.h"

#include <cmath>

#include "CabinetGeometry.h"

namespace zorvani {

ArtSpec BuiltInArtSpec(const ScreenScale& scale, double devicePixelRatio) {
  ArtSpec spec;
  spec.cabinetWidth = scale(kDesignWidth);
  // For example, a ratio of 1.5 becomes 150, rounded to the nearest whole number.
  spec.densityPercent = static_cast<int>(std::lround(devicePixelRatio * 100));
  // The same rectangle the painter stretches a button picture into.
  for (const ButtonGeometry& button : kButtons) {
    const DesignPoint place = button.drawn;
    spec.buttonSizes[IndexOf(button.button)] =
        QSize(scale(place.x + kButtonWidth) - scale(place.x),
              scale(place.y + kButtonHeight) - scale(place.y));
  }
  return spec;
}

}  // namespace zorvani
