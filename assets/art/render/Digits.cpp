// Seven-segment LED digits for the meters: ten glyphs 16 pixels apart, then a blank glyph, a
// decimal point and a colon, with the dark segments faintly visible as on a real display.

#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Effects.h"
#include "Painting.h"
#include "Pictures.h"

namespace art {
namespace {

constexpr int kGlyphWidth = 16, kHeight = 21, kWidth = 188;
constexpr int kBlankLeft = 160, kPointLeft = 176, kColonLeft = 180;

// Segment centre lines of one glyph, in its own 16 x 21 box.
constexpr double kThickness = 2.7, kLeft = 2.9, kRight = 13.1, kTop = 2.9, kMiddle = 10.5,
                 kBottom = 18.1, kEndGap = 0.55;

// Segments a..g, clockwise from the top, g in the middle, as bits of a mask.
constexpr std::array<uint8_t, 10> kDigitSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// A segment with pointed ends along the line (x0, y0) - (x1, y1), which is horizontal or
// vertical.
QPolygonF Segment(double x0, double y0, double x1, double y1) {
  const double h = kThickness / 2;
  if (y0 == y1) {
    x0 += kEndGap;
    x1 -= kEndGap;
    return QPolygonF({{x0, y0},
                      {x0 + h, y0 - h},
                      {x1 - h, y0 - h},
                      {x1, y0},
                      {x1 - h, y0 + h},
                      {x0 + h, y0 + h}});
  }
  y0 += kEndGap;
  y1 -= kEndGap;
  return QPolygonF(
      {{x0, y0}, {x0 + h, y0 + h}, {x0 + h, y1 - h}, {x0, y1}, {x0 - h, y1 - h}, {x0 - h, y0 + h}});
}

std::array<QPolygonF, 7> Segments() {
  return {Segment(kLeft, kTop, kRight, kTop),        Segment(kRight, kTop, kRight, kMiddle),
          Segment(kRight, kMiddle, kRight, kBottom), Segment(kLeft, kBottom, kRight, kBottom),
          Segment(kLeft, kMiddle, kLeft, kBottom),   Segment(kLeft, kTop, kLeft, kMiddle),
          Segment(kLeft, kMiddle, kRight, kMiddle)};
}

// A slight forward lean about the glyph's middle row keeps each glyph centred in its box.
QTransform Lean(int glyphLeft) {
  return QTransform(1, 0, -0.07, 1, glyphLeft + 0.07 * kMiddle, 0);
}

// Colour of light level v in [0, 1]: off, a faint unlit segment, the lit colour, a hot core.
QColor Ramp(double v, bool green) {
  struct Stop {
    double at;
    QColor red, green;
  };
  static const std::array<Stop, 5> kStops = {{
      {0.0, QColor(0, 0, 0), QColor(0, 0, 0)},
      {0.15, QColor(58, 8, 6), QColor(6, 50, 12)},
      {0.5, QColor(170, 12, 8), QColor(14, 160, 32)},
      {0.85, QColor(255, 36, 24), QColor(52, 255, 70)},
      {1.0, QColor(255, 140, 118), QColor(170, 255, 170)},
  }};
  for (size_t i = 1; i < kStops.size(); ++i) {
    if (v <= kStops[i].at) {
      const double t = (v - kStops[i - 1].at) / (kStops[i].at - kStops[i - 1].at);
      return Mix(green ? kStops[i - 1].green : kStops[i - 1].red,
                 green ? kStops[i].green : kStops[i].red, t);
    }
  }
  return green ? kStops.back().green : kStops.back().red;
}

// Light levels in [0, 1], row by row, of the whole strip drawn `glyphWidth` pixels per glyph.
struct LightLevels {
  int width = 0, height = 0;
  std::vector<double> levels;
};

LightLevels DrawLight(int glyphWidth) {
  // Light is drawn as grey levels: every segment dimly, lit ones fully, then a glow and a hot
  // core along the lit segments.
  const double factor = static_cast<double>(glyphWidth) / kGlyphWidth;
  const QSize size = LedDigitsSize(glyphWidth);
  const int width = size.width(), height = size.height();
  QImage dark = NewLayer(width, height), lit = NewLayer(width, height),
         core = NewLayer(width, height);
  {
    QPainter dim(&dark), on(&lit), hot(&core);
    for (QPainter* p : {&dim, &on, &hot}) {
      Smooth(*p);
      MapDesignTo(*p, QSize(kGlyphWidth, kHeight), QSize(glyphWidth, height));
      p->setPen(Qt::NoPen);
      p->setBrush(Qt::white);
    }
    const auto segments = Segments();
    for (int glyph = 0; glyph <= 10; ++glyph) {
      const QTransform lean = Lean(glyph * kGlyphWidth);
      const int mask = glyph < 10 ? kDigitSegments[static_cast<size_t>(glyph)] : 0;
      for (size_t s = 0; s < segments.size(); ++s) {
        const QPolygonF shape = lean.map(segments[s]);
        dim.drawPolygon(shape);
        if ((mask >> s) & 1) {
          on.drawPolygon(shape);
          // The core: the same segment at a third of its width.
          const QPointF centre = shape.boundingRect().center();
          QTransform thin;
          const bool horizontal = s == 0 || s == 3 || s == 6;
          thin.translate(centre.x(), centre.y());
          thin.scale(horizontal ? 0.85 : 0.3, horizontal ? 0.3 : 0.85);
          thin.translate(-centre.x(), -centre.y());
          hot.drawPolygon(thin.map(shape));
        }
      }
    }
    // Decimal point and colon, lit.
    for (QPainter* p : {&dim, &on}) {
      p->drawEllipse(QPointF(kPointLeft + 2.0, kBottom), 1.5, 1.5);
      p->drawEllipse(QPointF(kColonLeft + 4.0, 7.0), 1.6, 1.6);
      p->drawEllipse(QPointF(kColonLeft + 4.0, 14.5), 1.6, 1.6);
    }
  }
  const QImage glow = Blurred(lit, 1.1 * factor);
  const QImage softCore = Blurred(core, 0.5 * factor);

  LightLevels result{width, height, {}};
  result.levels.resize(static_cast<size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double d = qAlpha(dark.pixel(x, y)) / 255.0;
      const double l = qAlpha(lit.pixel(x, y)) / 255.0;
      const double g = qAlpha(glow.pixel(x, y)) / 255.0;
      const double c = qAlpha(softCore.pixel(x, y)) / 255.0;
      const double v = std::max({0.14 * d, 0.84 * l, 0.3 * g});
      result.levels[static_cast<size_t>(y * width + x)] = std::min(1.0, v + 0.16 * c);
    }
  }
  return result;
}

}  // namespace

QSize LedDigitsSize(int glyphWidth) {
  const double factor = static_cast<double>(std::max(glyphWidth, 1)) / kGlyphWidth;
  return {static_cast<int>(std::ceil(kWidth * factor - 1e-9)),
          std::max(1, static_cast<int>(std::lround(kHeight * factor)))};
}

IndexedImage LedDigits(bool green) {
  const LightLevels light = DrawLight(kGlyphWidth);
  IndexedImage result;
  result.width = light.width;
  result.height = light.height;
  for (int i = 0; i < 16; ++i) result.palette.push_back(Ramp(i / 15.0, green).rgb());
  result.indices.resize(light.levels.size());
  for (size_t i = 0; i < light.levels.size(); ++i)
    result.indices[i] = static_cast<uint8_t>(std::lround(light.levels[i] * 15));
  return result;
}

QImage LedDigitsImage(bool green, int glyphWidth) {
  const LightLevels light = DrawLight(std::max(glyphWidth, 1));
  QImage image(light.width, light.height, QImage::Format_RGB32);
  for (int y = 0; y < light.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < light.width; ++x)
      row[x] = Ramp(light.levels[static_cast<size_t>(y * light.width + x)], green).rgb();
  }
  return image;
}

}  // namespace art
