#include "DigitDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zorvani {
namespace {

std::string DecimalText(int value) {
  return std::to_string(value < 0 ? 0 : value);
}

// A glyph's height for its width, as the artwork renders it, so the glyphs keep their proportions.
int GlyphHeightFor(int glyphWidth) {
  return std::max(1, static_cast<int>(std::lround(kGlyphHeight * glyphWidth /
                                                  static_cast<double>(kGlyphWidth))));
}

// A whole factor keeps the glyphs' pixels square and sharp; another one is smoothed. The strip is
// made exactly as wide and high as the artwork renders strips for this glyph width, so rendered
// ones can take its place.
QImage Enlarged(const QImage& strip, int glyphWidth, int glyphHeight) {
  if (glyphWidth == kGlyphWidth || strip.isNull()) return strip;
  const qreal factor = static_cast<qreal>(glyphWidth) / kGlyphWidth;
  const Qt::TransformationMode mode =
      factor == std::floor(factor) ? Qt::FastTransformation : Qt::SmoothTransformation;
  const int width = static_cast<int>(std::ceil(strip.width() * factor - 1e-9));
  return strip.scaled(width, glyphHeight, Qt::IgnoreAspectRatio, mode);
}

}  // namespace

DigitDisplay::DigitDisplay(QImage red, QImage green, qreal factor)
    : glyphWidth_(std::max(1, qRound(kGlyphWidth * factor))),
      glyphHeight_(GlyphHeightFor(glyphWidth_)) {
  red_ = Enlarged(red, glyphWidth_, glyphHeight_);
  green_ = Enlarged(green, glyphWidth_, glyphHeight_);
}

DigitDisplay DigitDisplay::Resized(int glyphWidth) const {
  DigitDisplay resized(*this);
  resized.glyphWidth_ = std::max(1, glyphWidth);
  resized.glyphHeight_ = GlyphHeightFor(resized.glyphWidth_);
  const double factor = static_cast<double>(resized.glyphWidth_) / glyphWidth_;
  const auto scaled = [&](const QImage& strip) {
    if (strip.isNull()) return strip;
    return strip.scaled(static_cast<int>(std::ceil(strip.width() * factor - 1e-9)),
                        resized.glyphHeight_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  };
  resized.red_ = scaled(red_);
  resized.green_ = scaled(green_);
  return resized;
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
