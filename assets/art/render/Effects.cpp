#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

// One box pass over a line of `count` samples `stride` apart (four channels each). The window is
// 2 * radius + 1 long; outside the line is zero, or the line itself again when `wrap`.
void BoxLine(uint8_t* first, int count, int stride, int radius, bool wrap,
             std::vector<int>& scratch) {
  scratch.assign(static_cast<size_t>(count) * 4, 0);
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < 4; ++c)
      scratch[static_cast<size_t>(i * 4 + c)] = first[static_cast<ptrdiff_t>(i) * stride + c];
  auto sample = [&](int i, int c) -> int {
    if (wrap) {
      i %= count;
      if (i < 0) i += count;
    } else if (i < 0 || i >= count) {
      return 0;
    }
    return scratch[static_cast<size_t>(i * 4 + c)];
  };
  const int window = 2 * radius + 1;
  for (int c = 0; c < 4; ++c) {
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += sample(i, c);
    for (int i = 0; i < count; ++i) {
      first[static_cast<ptrdiff_t>(i) * stride + c] =
          static_cast<uint8_t>((sum + window / 2) / window);
      sum += sample(i + radius + 1, c) - sample(i - radius, c);
    }
  }
}

void BoxPass(QImage& image, int radius, bool horizontal, bool wrap) {
  if (radius <= 0) return;
  std::vector<int> scratch;
  const int lineStride = static_cast<int>(image.bytesPerLine());
  uint8_t* bits = image.bits();
  if (horizontal) {
    for (int y = 0; y < image.height(); ++y)
      BoxLine(bits + static_cast<ptrdiff_t>(y) * lineStride, image.width(), 4, radius, wrap,
              scratch);
  } else {
    for (int x = 0; x < image.width(); ++x)
      BoxLine(bits + static_cast<ptrdiff_t>(x) * 4, image.height(), lineStride, radius, wrap,
              scratch);
  }
}

}  // namespace

QImage Blurred(const QImage& image, double sigma) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Three boxes of width w have the variance of a Gaussian with sigma^2 = 3 (w^2 - 1) / 12.
  const int width = static_cast<int>(std::lround(std::sqrt(4.0 * sigma * sigma + 1.0)));
  const int radius = std::max(width / 2, 1);
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(result, radius, true, false);
    BoxPass(result, radius, false, false);
  }
  return result;
}

void MotionBlurWrapped(QImage& image, int length, int passes) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int pass = 0; pass < passes; ++pass) BoxPass(image, length / 2, false, true);
}

}  // namespace art
