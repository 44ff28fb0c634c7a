#pragma once
// The fonts of the cabinet's texts, chosen for the cabinet's size in pixels (so a denser screen,
// which gives the cabinet more pixels, gets larger type): the four panel labels, "Insert" and
// "Coins" at the coin slot.

#include <QFont>
#include <QRect>
#include <array>

#include "CabinetGeometry.h"
#include "DigitDisplay.h"
#include "ScreenScale.h"

namespace zorvani {

// The face of the cabinet's texts, installed with the game's set-up (fonts-dejavu-extra).
inline constexpr const char* kPanelFontFamily = "DejaVu Sans Condensed";

struct PanelFonts {
  std::array<QFont, kPanelLabels.size()> labels;  // in the order of kPanelLabels
  QFont insert;                                   // "Insert"
  QFont slot;                                     // "Coins"
};

// The right edge, in pixels, of the room label `label` has before its meter's black starts, the
// meter's glyphs being `glyphWidth` pixels wide.
int LabelRoomRight(const PanelLabel& label, ScreenScale scale, int glyphWidth = kGlyphWidth);

// Where label `label`, set in `font`, starts: at its place, or further left (down to its left
// limit) when it does not end inside its room there.
int LabelLeft(const PanelLabel& label, const QFont& font, ScreenScale scale,
              int glyphWidth = kGlyphWidth);

// The box label `label`, set in `font`, is drawn in with its black background: from LabelLeft to
// the end of its text or the start of its room, whichever comes first. Its meter never draws
// into it.
QRect LabelBox(const PanelLabel& label, const QFont& font, ScreenScale scale,
               int glyphWidth = kGlyphWidth);

// Each label's font is the largest up to the cabinet's own text size whose text ends inside its
// room when moved as far left as it may; the slot texts grow with the cabinet. Bold from 1151
// pixels wide.
PanelFonts PanelFontsFor(int cabinetWidth, int glyphWidth = kGlyphWidth);

}  // namespace zorvani
