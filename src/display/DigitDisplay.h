#pragma once
// Numbers in seven-segment glyphs copied from a digit strip (glyph d at columns 16d..16d+15,
// 16 x 21 pixels), drawn `factor` times that size: the density of the display (each glyph pixel
// takes that many device pixels, as everything else in the window system does), or less on a
// cabinet too small for them. Usable on any paint device: the cabinet's meters and the borrow
// dialog draw with it.

#include <QImage>
#include <QPainter>

namespace zorvani {

inline constexpr int kGlyphWidth = 16;
inline constexpr int kGlyphHeight = 21;

class DigitDisplay {
 public:
  DigitDisplay(QImage red, QImage green, qreal factor = 1.0);

  // Draws `value` (at most ten digits; negative values show as 0) with its right edge at
  // `anchorX` when right-aligned, else starting there. One glyph's width of black beyond the
  // number is cleared on the side away from the anchor, so a number that lost a digit leaves no
  // stale glyph.
  void DrawDigits(QPainter& painter, int value, int anchorX, int top, bool green,
                  bool rightAligned) const;

  // The rectangle DrawDigits paints for a value, black clearing included.
  QRect DigitsRect(int value, int anchorX, int top, bool rightAligned) const;

  // Takes strips drawn for this display's glyph size (sharper than the enlarged ones); strips of
  // another size are refused and the enlarged ones kept.
  bool UseStrips(QImage red, QImage green);
  QSize StripSize() const { return red_.size(); }

  // The same digits `glyphWidth` pixels wide, smoothly scaled from this display's strips.
  DigitDisplay Resized(int glyphWidth) const;

  int GlyphWidth() const { return glyphWidth_; }
  int GlyphHeight() const { return glyphHeight_; }

 private:
  QImage red_, green_;
  int glyphWidth_ = kGlyphWidth, glyphHeight_ = kGlyphHeight;
};

}  // namespace zorvani
