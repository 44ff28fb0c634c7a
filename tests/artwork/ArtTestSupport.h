#pragma once
// Helpers shared by the artwork tests: specs, pixel comparison and a scratch cache folder.

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "ArtSpec.h"
#include "ScreenScale.h"

namespace zorvani::testing {

// The spec the display makes: buttons at their places' scaled sizes (BET MAX, SPIN, STOP,
// BET ONE at design x 582, 583, 582, 582).
inline ArtSpec SpecFor(int width, int densityPercent = 100) {
  const ScreenScale scale(width);
  ArtSpec spec;
  spec.cabinetWidth = width;
  spec.densityPercent = densityPercent;
  const int xs[kBuiltInButtonCount] = {582, 583, 582, 582};
  const int ys[kBuiltInButtonCount] = {474, 283, 345, 409};
  for (int i = 0; i < kBuiltInButtonCount; ++i) {
    spec.buttonSizes[static_cast<size_t>(i)] =
        QSize(scale(xs[i] + 74) - scale(xs[i]), scale(ys[i] + 56) - scale(ys[i]));
  }
  return spec;
}

inline int Luma(QRgb p) {
  return qGray(p);
}

struct Difference {
  double mean = 0;  // mean absolute channel difference
  int max = 0;
};

inline Difference Compare(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  Difference d;
  if (x.size() != y.size()) {
    d.mean = d.max = 255;
    return d;
  }
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      for (int c :
           {std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
            std::abs(qBlue(p[col]) - qBlue(q[col]))}) {
        sum += c;
        d.max = std::max(d.max, c);
      }
    }
  }
  d.mean = sum / (3.0 * x.width() * x.height());
  return d;
}

}  // namespace zorvani::testing
