/*
 * Drawing helpers shared by the picture generators: a checked lettering font, text turned into
 * fitted outlines, cached SVG rendering, blurred layers composited onto a picture, colour
 * arithmetic, and the mapping from design coordinates to a cabinet's pixel size. A missing font or
 * an SVG that does not load ends in Fail. Glows and shadows are drawn into a NewLayer, then
 * AddGlow or AddShadow blurs the layer and composites it.
 */
#include "Painting.h"

#include <QFontInfo>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "Effects.h"
#include "ImageFiles.h"
#include "ScreenScale.h"

namespace art {

QFont Lettering(double pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Asked once per process (the pictures may be drawn on more than one thread).
  static const QString family = QFontInfo(font).family();
  if (!family.startsWith(QStringLiteral("DejaVu Sans")))
    Fail(QStringLiteral("the DejaVu Sans font is missing (got \"%1\")").arg(family));
  return font;
}

QPainterPath FittedText(const QString& text, const QRectF& box, double pixelSize, bool bold) {
  QPainterPath path;
  path.addText(0, 0, Lettering(pixelSize, bold), text);
  const QRectF ink = path.boundingRect();
  // Shrinks but never enlarges: ink 120 wide in a 60-wide box gives scale 0.5.
  const double scale = std::min({1.0, box.width() / ink.width(), box.height() / ink.height()});
  // QTransform applies the last call first: the ink centre moves to the origin, is scaled, then
  // moves to the box centre.
  QTransform transform;
  transform.translate(box.center().x(), box.center().y());
  transform.scale(scale, scale);
  transform.translate(-ink.center().x(), -ink.center().y());
  return transform.map(path);
}

void DrawSvg(QPainter& painter, const QString& name, const QRectF& target) {
  // A renderer is not shared between threads: each thread that draws loads its own.
  thread_local std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
  // operator[] inserts an empty slot on first use, so each name is loaded once per thread and
  // reused after.
  auto& renderer = renderers[name];
  if (!renderer) {
    renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/svg/%1.svg").arg(name));
    if (!renderer->isValid()) Fail(QStringLiteral("svg/%1.svg does not load").arg(name));
  }
  renderer->render(&painter, target);
}

QImage NewLayer(int width, int height) {
  QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  return layer;
}

namespace {
// The layer is a by-value copy, so blurring changes only this copy; a sigma of 0 or less skips the
// blur.
void Composite(QImage& target, QImage layer, double sigma, QPainter::CompositionMode mode) {
  if (sigma > 0) BlurInPlace(layer, sigma);
  QPainter painter(&target);
  painter.setCompositionMode(mode);
  if (layer.size() == target.size()) {
    painter.drawImage(0, 0, layer);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(target.rect()), layer);
  }
}
}  // namespace

void AddGlow(QImage& target, QImage layer, double sigma) {
  // Plus adds channel values, so overlapping glows brighten.
  Composite(target, std::move(layer), sigma, QPainter::CompositionMode_Plus);
}

void AddShadow(QImage& target, QImage layer, double sigma) {
  Composite(target, std::move(layer), sigma, QPainter::CompositionMode_SourceOver);
}

// A channel of 200 with factor 1.5 gives 300, clamped to 255; alpha is kept as is.
QColor Scaled(const QColor& colour, double factor) {
  auto channel = [factor](int v) {
    return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255);
  };
  return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()),
                colour.alpha());
}

// Alpha is mixed too; from 0 to 200 with t = 0.25 gives 50.
QColor Mix(const QColor& a, const QColor& b, double t) {
  auto channel = [t](int x, int y) {
    return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255);
  };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

void Smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

QSize ScaledSize(QSize design, int cabinetWidth) {
  const zorvani::ScreenScale scale(cabinetWidth);
  // Each side is at least 1 pixel, even for a tiny cabinet.
  return {std::max(scale(design.width()), 1), std::max(scale(design.height()), 1)};
}

void MapDesignTo(QPainter& painter, QSize design, QSize pixels) {
  if (design == pixels) return;
  // Width and height scale separately, since ScreenScale rounds each of them on its own.
  painter.scale(static_cast<double>(pixels.width()) / design.width(),
                static_cast<double>(pixels.height()) / design.height());
}

}  // namespace art
