#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

// One box pass: each sample becomes the rounded mean of the 2 * radius + 1 samples around it
// along the pass. Outside the picture is zero, or the picture itself again when `wrap`. The means
// come from a table (no division per sample), and the vertical pass walks the rows in memory
// order with a running sum per column, so that pictures thousands of pixels wide blur in well
// under a second.
class BoxMean {
 public:
  explicit BoxMean(int radius) : window_(2 * radius + 1), table_(255 * window_ + 1) {
    for (size_t sum = 0; sum < table_.size(); ++sum)
      table_[sum] = static_cast<uint8_t>((static_cast<int>(sum) + window_ / 2) / window_);
  }
  uint8_t operator()(int sum) const { return table_[static_cast<size_t>(sum)]; }

 private:
  int window_;
  std::vector<uint8_t> table_;
};

int Wrapped(int i, int count) {
  i %= count;
  return i < 0 ? i + count : i;
}

void HorizontalPass(QImage& image, int radius, bool wrap) {
  const BoxMean mean(radius);
  const int width = image.width();
  // The line with radius + 1 samples more at either end (zeros, or the wrapped picture), so the
  // running sum needs no bounds checks.
  const int pad = radius + 1;
  std::vector<int> line(static_cast<size_t>(width + 2 * pad) * 4);
  for (int y = 0; y < image.height(); ++y) {
    uint8_t* row = image.scanLine(y);
    for (int i = -pad; i < width + pad; ++i) {
      const bool inside = i >= 0 && i < width;
      const int from = inside ? i : Wrapped(i, width);
      for (int c = 0; c < 4; ++c) {
        line[static_cast<size_t>(i + pad) * 4 + static_cast<size_t>(c)] =
            inside || wrap ? row[static_cast<size_t>(from) * 4 + static_cast<size_t>(c)] : 0;
      }
    }
    int sum[4] = {0, 0, 0, 0};
    for (int i = -radius; i <= radius; ++i)
      for (int c = 0; c < 4; ++c)
        sum[c] += line[static_cast<size_t>(i + pad) * 4 + static_cast<size_t>(c)];
    const int* enter = line.data() + static_cast<ptrdiff_t>(radius + 1 + pad) * 4;
    const int* leave = line.data() + static_cast<ptrdiff_t>(pad - radius) * 4;
    for (int i = 0; i < width; ++i, enter += 4, leave += 4) {
      for (int c = 0; c < 4; ++c) {
        row[static_cast<size_t>(i) * 4 + static_cast<size_t>(c)] = mean(sum[c]);
        sum[c] += enter[c] - leave[c];
      }
    }
  }
}

// The rows each output row needs are read before it is written: the running sum takes a row
// as it enters the window (not yet overwritten) and gives it back as it leaves, by which time it
// has been overwritten, so the last radius + 1 rows are kept as they were in a ring (and, for a
// wrapping pass, the first radius + 1 rows too, which re-enter at the bottom). A picture no taller
// than two windows is copied whole instead.
void VerticalPass(QImage& image, int radius, bool wrap) {
  const BoxMean mean(radius);
  const int height = image.height();
  const size_t rowBytes = static_cast<size_t>(image.width()) * 4;
  const int kept = radius + 1;
  const bool whole = height <= 2 * kept;
  const QImage copy = whole ? image.copy() : QImage();
  std::vector<uint8_t> ring(whole ? 0 : rowBytes * static_cast<size_t>(kept));
  std::vector<uint8_t> head(whole || !wrap ? 0 : rowBytes * static_cast<size_t>(kept));
  for (size_t y = 0; y * rowBytes < head.size(); ++y)
    std::copy_n(image.constScanLine(static_cast<int>(y)), rowBytes, head.data() + y * rowBytes);
  int written = -1;  // the last row overwritten so far
  auto sourceRow = [&](int y) -> const uint8_t* {
    if (y < 0 || y >= height) {
      if (!wrap) return nullptr;
      y = Wrapped(y, height);
    }
    if (whole) return copy.constScanLine(y);
    if (y > written) return image.constScanLine(y);
    if (y < kept && !head.empty()) return head.data() + static_cast<size_t>(y) * rowBytes;
    return ring.data() + static_cast<size_t>(y % kept) * rowBytes;
  };
  std::vector<int> sums(rowBytes, 0);
  auto add = [&](int y, int sign) {
    const uint8_t* row = sourceRow(y);
    if (row == nullptr) return;
    for (size_t k = 0; k < rowBytes; ++k) sums[k] += sign * row[k];
  };
  for (int y = -radius; y <= radius; ++y) add(y, 1);
  for (int y = 0; y < height; ++y) {
    uint8_t* out = image.scanLine(y);
    if (!whole) std::copy_n(out, rowBytes, ring.data() + static_cast<size_t>(y % kept) * rowBytes);
    for (size_t k = 0; k < rowBytes; ++k) out[k] = mean(sums[k]);
    written = y;
    add(y + radius + 1, 1);
    add(y - radius, -1);
  }
}

void BoxPass(QImage& image, int radius, bool horizontal, bool wrap) {
  if (radius <= 0) return;
  if (horizontal)
    HorizontalPass(image, radius, wrap);
  else
    VerticalPass(image, radius, wrap);
}

}  // namespace

QImage Blurred(const QImage& image, double sigma) {
  QImage result = image;
  BlurInPlace(result, sigma);
  return result;
}

void BlurInPlace(QImage& image, double sigma) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
  // Three boxes of width w have the variance of a Gaussian with sigma^2 = 3 (w^2 - 1) / 12.
  const int width = static_cast<int>(std::lround(std::sqrt(4.0 * sigma * sigma + 1.0)));
  const int radius = std::max(width / 2, 1);
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(image, radius, true, false);
    BoxPass(image, radius, false, false);
  }
}

void MotionBlurWrapped(QImage& image, int length, int passes) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int pass = 0; pass < passes; ++pass) BoxPass(image, length / 2, false, true);
}

}  // namespace art
