/*
 * Draws neon tubes along any path into three separate painters: a dark offset shadow, a wide glow
 * in the tube's colour, and a glass body with a paler core. The caller composes those layers.
 * Rounded is a small path helper.
 */
#include "NeonTubes.h"

#include "Painting.h"

namespace neon {

using art::Mix;

void Tube(Layers& layers, const QPainterPath& path, const QColor& colour, double width) {
  const QPen round(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPen pen = round;
  pen.setColor(QColor(0, 0, 0, 170));
  pen.setWidthF(width + 1.5);
  layers.shadow.setPen(pen);
  layers.shadow.setBrush(Qt::NoBrush);
  layers.shadow.drawPath(path.translated(2.5, 3.5));
  pen.setColor(colour);
  pen.setWidthF(width * 3.2);
  layers.glow.setPen(pen);
  layers.glow.setBrush(Qt::NoBrush);
  layers.glow.drawPath(path);
  layers.body.setBrush(Qt::NoBrush);
  for (const auto& [w, c] : {std::pair{width, Mix(colour, Qt::white, 0.15)},
                             std::pair{width * 0.45, Mix(colour, Qt::white, 0.8)}}) {
    pen.setColor(c);
    pen.setWidthF(w);
    layers.body.setPen(pen);
    layers.body.drawPath(path);
  }
}

QPainterPath Rounded(const QRectF& box, double radius) {
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

}  // namespace neon
