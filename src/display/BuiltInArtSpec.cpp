#include "BuiltInArtSpec.h"

#include <cmath>

#include "CabinetLayout.h"

namespace zorvani {
namespace {

// One state of a built-in button picture, in design pixels.
constexpr int kButtonWidth = 74, kButtonHeight = 56;

// The spec lists the buttons as BET MAX, SPIN, STOP, BET ONE.
size_t SpecIndex(ButtonCode code) {
  switch (code) {
    case ButtonCode::BetMax:
      return 0;
    case ButtonCode::Spin:
      return 1;
    case ButtonCode::Stop:
      return 2;
    case ButtonCode::BetOne:
      break;
  }
  return 3;
}

}  // namespace

ArtSpec BuiltInArtSpec(const ScreenScale& scale, double devicePixelRatio) {
  ArtSpec spec;
  spec.cabinetWidth = scale(kDesignWidth);
  spec.densityPercent = static_cast<int>(std::lround(devicePixelRatio * 100));
  // The same rectangle the painter stretches a button picture into.
  for (const ButtonPlace& place : kButtonPlaces) {
    spec.buttonSizes[SpecIndex(place.code)] =
        QSize(scale(place.x + kButtonWidth) - scale(place.x),
              scale(place.y + kButtonHeight) - scale(place.y));
  }
  return spec;
}

}  // namespace zorvani
