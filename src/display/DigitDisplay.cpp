#include "DigitDisplay.h"

#include <string>

namespace zorvani {
namespace {
std::string DecimalText(int value) {
  return std::to_string(value < 0 ? 0 : value);
}
}  // namespace

QRect DigitDisplay::DigitsRect(int value, int anchorX, int top, bool rightAligned) {
  const int width = kGlyphWidth * (static_cast<int>(DecimalText(value).size()) + 1);
  const int left = rightAligned ? anchorX - width : anchorX;
  return {left, top, width, kGlyphHeight};
}

void DigitDisplay::DrawDigits(QPainter& painter, int value, int anchorX, int top, bool green,
                              bool rightAligned) const {
  const std::string text = DecimalText(value);
  const int digits = static_cast<int>(text.size());
  painter.fillRect(DigitsRect(value, anchorX, top, rightAligned), Qt::black);
  const QImage& strip = green ? green_ : red_;
  int x = rightAligned ? anchorX - kGlyphWidth * digits : anchorX;
  for (char c : text) {
    const int d = c - '0';
    painter.drawImage(QRect(x, top, kGlyphWidth, kGlyphHeight), strip,
                      QRect(kGlyphWidth * d, 0, kGlyphWidth, kGlyphHeight));
    x += kGlyphWidth;
  }
}

}  // namespace zorvani
