#include "DigitDisplay.h"

#include <cmath>
#include <string>

namespace zorvani {
namespace {

std::string DecimalText(int value) {
  return std::to_string(value < 0 ? 0 : value);
}

// A whole density keeps the glyphs' pixels square and sharp; another one is smoothed.
QImage Enlarged(const QImage& strip, qreal factor) {
  if (factor == 1.0 || strip.isNull()) return strip;
  const Qt::TransformationMode mode =
      factor == std::floor(factor) ? Qt::FastTransformation : Qt::SmoothTransformation;
  return strip.scaled(qRound(strip.width() * factor), qRound(strip.height() * factor),
                      Qt::IgnoreAspectRatio, mode);
}

}  // namespace

DigitDisplay::DigitDisplay(QImage red, QImage green, qreal density)
    : glyphWidth_(std::max(1, qRound(kGlyphWidth * density))),
      glyphHeight_(std::max(1, qRound(kGlyphHeight * density))) {
  const qreal factor = static_cast<qreal>(glyphWidth_) / kGlyphWidth;
  red_ = Enlarged(red, factor);
  green_ = Enlarged(green, factor);
}

bool DigitDisplay::UseStrips(QImage red, QImage green) {
  if (red.size() != red_.size() || green.size() != green_.size()) return false;
  red_ = std::move(red);
  green_ = std::move(green);
  return true;
}

QRect DigitDisplay::DigitsRect(int value, int anchorX, int top, bool rightAligned) const {
  const int width = glyphWidth_ * (static_cast<int>(DecimalText(value).size()) + 1);
  const int left = rightAligned ? anchorX - width : anchorX;
  return {left, top, width, glyphHeight_};
}

void DigitDisplay::DrawDigits(QPainter& painter, int value, int anchorX, int top, bool green,
                              bool rightAligned) const {
  const std::string text = DecimalText(value);
  const int digits = static_cast<int>(text.size());
  painter.fillRect(DigitsRect(value, anchorX, top, rightAligned), Qt::black);
  const QImage& strip = green ? green_ : red_;
  int x = rightAligned ? anchorX - glyphWidth_ * digits : anchorX;
  for (char c : text) {
    const int d = c - '0';
    painter.drawImage(QRect(x, top, glyphWidth_, glyphHeight_), strip,
                      QRect(glyphWidth_ * d, 0, glyphWidth_, glyphHeight_));
    x += glyphWidth_;
  }
}

}  // namespace zorvani
