#pragma once
// Numbers in seven-segment glyphs copied from a digit strip (glyph d at columns 16d..16d+15,
// 16 x 21 pixels, never scaled). Usable on any paint device: the cabinet's meters and the borrow
// dialog draw with it.

#include <QImage>
#include <QPainter>

namespace zorvani {

inline constexpr int kGlyphWidth = 16;
inline constexpr int kGlyphHeight = 21;

class DigitDisplay {
 public:
  DigitDisplay(QImage red, QImage green) : red_(std::move(red)), green_(std::move(green)) {}

  // Draws `value` (at most ten digits; negative values show as 0) with its right edge at
  // `anchorX` when right-aligned, else starting there. One glyph's width of black beyond the
  // number is cleared on the side away from the anchor, so a number that lost a digit leaves no
  // stale glyph.
  void DrawDigits(QPainter& painter, int value, int anchorX, int top, bool green,
                  bool rightAligned) const;

  // The rectangle DrawDigits paints for a value, black clearing included.
  static QRect DigitsRect(int value, int anchorX, int top, bool rightAligned);

 private:
  QImage red_, green_;
};

}  // namespace zorvani
