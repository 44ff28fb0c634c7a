#pragma once
// What the display asks the artwork layer to render for a cabinet: its width in device pixels,
// the density, and each built-in button at the size the cabinet shows it (the button places are
// the display's to know).

#include "ArtSpec.h"
#include "ScreenScale.h"

namespace zorvani {

ArtSpec BuiltInArtSpec(const ScreenScale& scale, double devicePixelRatio);

}  // namespace zorvani
