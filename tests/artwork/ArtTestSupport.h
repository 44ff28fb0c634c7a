#pragma once
// Helpers shared by the artwork tests: specs, pixel comparison and a scratch cache folder.

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "ArtSpec.h"
#include "BuiltInArtSpec.h"
#include "ScreenScale.h"

namespace zorvani::testing {

// The spec the display makes for a cabinet `width` device pixels wide.
inline ArtSpec SpecFor(int width, int densityPercent = 100) {
  return BuiltInArtSpec(ScreenScale(width), densityPercent / 100.0);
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
