#pragma once
// What to render: the built-in pictures for a cabinet of a given width in device pixels, at a
// given density (device pixels per logical pixel, in percent), with the buttons at the sizes the
// display gives them. The same spec always gives the same pixels, so it keys the cache.

#include <QSize>
#include <QString>
#include <array>

#include "CabinetGeometry.h"

namespace zorvani {

struct ArtSpec {
  int cabinetWidth = kDesignWidth;
  int densityPercent = 100;
  std::array<QSize, kButtonCount> buttonSizes{};  // indexed by CabinetButton

  bool operator==(const ArtSpec&) const = default;
};

// A spec the renderer accepts: a width from 1 to 16384, a density from 25 % to 800 % and button
// sizes from 1 to 4096 pixels each way. Anything else (from a bad cache file, say) is refused.
bool IsValidSpec(const ArtSpec& spec);

// The glyph width of the digit strips and the emblem's size at the spec's density: the digits and
// the emblem keep their own pixel size, in logical pixels, except on a cabinet too small for that
// (ScreenScale::OwnSize).
int DigitGlyphWidth(const ArtSpec& spec);
QSize EmblemSize(const ArtSpec& spec);

// The version of the painting code and its sources this program was built with.
QString ArtVersion();

}  // namespace zorvani
