// The neon cabinet's signs: the title marquee and the signs on the side panels and the corner.

#include <cmath>
#include <numbers>

#include "NeonTubes.h"
#include "Painting.h"

namespace neon {

using art::Mix;

namespace {

// Builds a cocktail glass sign centred on at, in three tubes. The cyan glass is a closed triangle
// for the bowl, a stem from its point at y+4 down to y+38, and a foot at y+40. The violet drink is
// one line across the bowl. The lime olive is a circle of radius 6 on a pick that runs diagonally
// through it.
void DrawCocktail(Layers& layers, QPointF at) {
  QPainterPath glass;
  glass.moveTo(at + QPointF(-38, -40));
  glass.lineTo(at + QPointF(38, -40));
  glass.lineTo(at + QPointF(0, 4));
  glass.closeSubpath();
  glass.moveTo(at + QPointF(0, 4));
  glass.lineTo(at + QPointF(0, 38));
  glass.moveTo(at + QPointF(-20, 40));
  glass.lineTo(at + QPointF(20, 40));
  Tube(layers, glass, kCyan, 2.6);
  QPainterPath drink;
  drink.moveTo(at + QPointF(-28, -29));
  drink.lineTo(at + QPointF(28, -29));
  Tube(layers, drink, kViolet, 2.0);
  QPainterPath olive;
  olive.addEllipse(at + QPointF(10, -36), 6, 6);
  olive.moveTo(at + QPointF(-4, -56));
  olive.lineTo(at + QPointF(22, -22));
  Tube(layers, olive, kLime, 2.0);
}

}  // namespace

void DrawTitle(Layers& layers) {
  // The small line of lettering above the title is fitted into an 11-pixel-high strip centred on x
  // 400.
  QPainterPath small = art::FittedText(QStringLiteral("ZORVANI"), QRectF(352, 104, 96, 11), 30);
  Tube(layers, small, kCyan, 1.5);
  QPainterPath title;
  QFont face = art::Lettering(60, true);
  face.setItalic(true);
  title.addText(0, 0, face, QStringLiteral("Neon Nights"));
  // Maps the title path's ink bounds exactly onto box. It moves the ink centre to the origin,
  // scales each axis separately (so the aspect ratio is not kept), then moves to the box centre.
  // QTransform applies the last translate first to each point, so the calls read in reverse.
  const QRectF ink = title.boundingRect(), box(196, 127, 408, 42);
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(box.width() / ink.width(), box.height() / ink.height());
  fit.translate(-ink.center().x(), -ink.center().y());
  Tube(layers, fit.map(title), kPink, 2.6);
  // Stars either side.
  for (const QPointF centre : {QPointF(166, 132), QPointF(634, 132)}) {
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
      // Ten points, 36 degrees apart, starting straight up. They alternate between an outer radius
      // of 12 (even k) and an inner radius of 5 (odd k), which traces a five-pointed star.
      const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5, r = k % 2 ? 5.0 : 12.0;
      star << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    Tube(layers, path, kAmber, 2.0);
  }
}

void DrawSideSigns(Layers& layers) {
  DrawCocktail(layers, {118, 268});
  const QPainterPath seven = art::FittedText(QStringLiteral("7"), QRectF(70, 338, 96, 74), 90);
  Tube(layers, seven, kPink, 2.6);
  const QPainterPath lucky =
      art::FittedText(QStringLiteral("LUCKY"), QRectF(48, 440, 140, 32), 40, false);
  Tube(layers, lucky, kAmber, 2.0);
  QPainterPath underline;
  underline.moveTo(56, 484);
  underline.lineTo(180, 484);
  Tube(layers, underline, kAmber, 2.0);
  const char* letters = "SLOTS";
  // One letter per 44-pixel box, stepping 60 pixels down from y 214, so the last box spans y 454
  // to 498. Even k is cyan and odd k is violet.
  for (int k = 0; k < 5; ++k) {
    const QPainterPath letter = art::FittedText(QString(QChar::fromLatin1(letters[k])),
                                                QRectF(712, 214 + 60 * k, 44, 44), 56, false);
    Tube(layers, letter, k % 2 ? kViolet : kCyan, 2.4);
  }
  const QPainterPath open = art::FittedText(QStringLiteral("OPEN"), QRectF(684, 30, 92, 22), 30);
  Tube(layers, open, kLime, 1.8);
  const QPainterPath hours =
      art::FittedText(QStringLiteral("ALL NIGHT"), QRectF(680, 57, 100, 14), 20, false);
  Tube(layers, hours, kPink, 1.2);
}

}  // namespace neon
