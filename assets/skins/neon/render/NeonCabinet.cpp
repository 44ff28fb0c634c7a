// The neon cabinet front: a brick wall at night behind black steel and smoked glass, with neon
// tubes for the frames, the title, the payline numbers and the signs on the side panels. Tubes
// throw their light on the wall (a blurred, added layer) and a soft shadow behind them.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <array>
#include <cmath>

#include "Effects.h"
#include "Layout.h"
#include "NeonPictures.h"
#include "NeonTubes.h"
#include "Painting.h"

namespace neon {
namespace {

using art::kDesignHeight, art::kDesignWidth, art::Mix, art::Scaled;

// ---- Wall and steel -------------------------------------------------------------------------

void DrawBrickWall(QPainter& painter) {
  QLinearGradient night(0, 0, 0, kDesignHeight);
  night.setColorAt(0, QColor(0x17, 0x0c, 0x2c));
  night.setColorAt(1, QColor(0x0c, 0x06, 0x18));
  painter.fillRect(QRect(0, 0, kDesignWidth, kDesignHeight), night);
  // The seed is fixed, so every run lays the same brick tones.
  QRandomGenerator random(7);
  constexpr double kCourse = 15, kBrick = 42;
  painter.setPen(Qt::NoPen);
  // One course every 15 pixels down. Odd courses start half a brick to the left, at x = −21, so
  // the joints alternate.
  for (int row = 0; row * kCourse < kDesignHeight; ++row) {
    const double offset = row % 2 ? -kBrick / 2 : 0;
    for (double x = offset; x < kDesignWidth; x += kBrick) {
      // tone runs from 0 to 17. It brightens red and blue by the full amount and green by a half
      // or a third.
      const int tone = static_cast<int>(random.bounded(18));
      QLinearGradient face(0, row * kCourse, 0, (row + 1) * kCourse);
      face.setColorAt(0, QColor(0x3c + tone, 0x1a + tone / 2, 0x3a + tone));
      face.setColorAt(1, QColor(0x26 + tone, 0x10 + tone / 3, 0x28 + tone));
      painter.setBrush(face);
      // Each brick is inset 1.2 pixels, which leaves 2.4-pixel mortar gaps where the night
      // gradient shows.
      painter.drawRoundedRect(QRectF(x + 1.2, row * kCourse + 1.2, kBrick - 2.4, kCourse - 2.4),
                              1.5, 1.5);
    }
  }
  // Dark corners, as if lit only by the signs.
  QRadialGradient vignette(400, 300, 520);
  // Clear out to 260 pixels from (400, 300), then darkening to alpha 170 at 520 pixels and beyond.
  vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(0, 0, 0, 170));
  painter.setBrush(vignette);
  painter.drawRect(0, 0, kDesignWidth, kDesignHeight);
}

// A panel of black steel with a bevelled edge, optionally filled with smoked glass.
void Steel(QPainter& painter, const QRectF& box, double radius, bool glass = true) {
  // A bevelled rim: light at the top and bottom edges, dark over most of the height.
  QLinearGradient edge(box.topLeft(), box.bottomLeft());
  edge.setColorAt(0, QColor(0x8c, 0x88, 0xa4));
  edge.setColorAt(0.08, QColor(0x2e, 0x2a, 0x3c));
  edge.setColorAt(0.92, QColor(0x16, 0x14, 0x20));
  edge.setColorAt(1, QColor(0x5a, 0x56, 0x70));
  painter.setPen(QPen(QColor(0, 0, 0), 1.2));
  painter.setBrush(edge);
  painter.drawRoundedRect(box, radius, radius);
  // Without glass, the whole box keeps the bevel gradient. With glass, an inner panel 5 pixels in
  // is filled with smoke, at 0.6 of the corner radius.
  if (!glass) return;
  QLinearGradient smoke(box.topLeft(), box.bottomLeft());
  smoke.setColorAt(0, QColor(0x14, 0x10, 0x22));
  smoke.setColorAt(1, QColor(0x05, 0x04, 0x0a));
  painter.setBrush(smoke);
  painter.setPen(QPen(QColor(0, 0, 0), 1));
  painter.drawRoundedRect(box.adjusted(5, 5, -5, -5), radius * 0.6, radius * 0.6);
}

void DrawRivets(QPainter& painter, const QRectF& box) {
  // Four rivets, 9 pixels in from each corner, each with its highlight offset up and to the left.
  for (double x : {box.left() + 9, box.right() - 9}) {
    for (double y : {box.top() + 9, box.bottom() - 9}) {
      QRadialGradient head(QPointF(x - 0.8, y - 0.8), 2.6);
      head.setColorAt(0, QColor(0xe0, 0xdc, 0xf0));
      head.setColorAt(1, QColor(0x30, 0x2c, 0x40));
      painter.setPen(Qt::NoPen);
      painter.setBrush(head);
      painter.drawEllipse(QPointF(x, y), 2.4, 2.4);
    }
  }
}

// ---- Reel window and paylines ---------------------------------------------------------------

QColor LineColour(int line) {
  static const std::array<QColor, 8> kColours = {
      QColor(0xff, 0x34, 0x2c), QColor(0xff, 0xd8, 0x1c), QColor(0x34, 0xe0, 0x44),
      QColor(0x2c, 0x8c, 0xff), QColor(0xff, 0x8c, 0x10), QColor(0xc8, 0x48, 0xff),
      QColor(0x18, 0xe8, 0xe8), QColor(0xff, 0x5c, 0xb4)};
  // line is used as a 1-based index into eight colours, so it must run from 1 to 8.
  return kColours[static_cast<size_t>(line - 1)];
}

void DrawPaylineLamps(Layers& layers) {
  for (const zorvani::PaylineLamp& lamp : zorvani::kPaylineLamps) {
    const QColor colour = LineColour(lamp.line);
    layers.body.setPen(Qt::NoPen);
    layers.body.setBrush(QColor(0x05, 0x03, 0x0a));
    // A black disc under the ring hides the wall. The number is drawn on the body layer in a pale
    // tint and again on the glow layer in the full colour.
    layers.body.drawEllipse(QPointF(lamp.x, lamp.y), 10.5, 10.5);
    QPainterPath ring;
    ring.addEllipse(QPointF(lamp.x, lamp.y), 9.5, 9.5);
    Tube(layers, ring, colour, 1.6);
    const QPainterPath number =
        art::FittedText(QString::number(lamp.line), QRectF(lamp.x - 5, lamp.y - 6, 10, 12), 16);
    layers.body.setPen(Qt::NoPen);
    layers.body.setBrush(Mix(colour, Qt::white, 0.7));
    layers.body.drawPath(number);
    layers.glow.setPen(Qt::NoPen);
    layers.glow.setBrush(colour);
    layers.glow.drawPath(number);
  }
}

void DrawReelWindow(QPainter& painter, Layers& layers) {
  // Steel frame first, then the black window, then two tubes and the lamps on the layers, which
  // Background merges later.
  Steel(painter, {221, 189, 340, 336}, 15);
  painter.setPen(QPen(QColor(0x30, 0x2c, 0x40), 2));
  painter.setBrush(QColor(0x02, 0x01, 0x05));
  painter.drawRoundedRect(QRectF(263, 226, 256, 262), 5, 5);
  Tube(layers, Rounded({227.5, 195.5, 327, 323}, 10), kViolet, 2.4);
  Tube(layers, Rounded({259, 222, 264, 270}, 7), kCyan, 1.8);
  DrawPaylineLamps(layers);
}

// ---- Controls -------------------------------------------------------------------------------

void DrawControls(QPainter& painter, Layers& layers) {
  Steel(painter, {567, 185, 110, 358}, 14);
  Tube(layers, Rounded({573, 191, 98, 346}, 9), kPink, 2.0);
  // The coin slot plate: brushed steel, the black slot window for "Insert" at its top.
  QLinearGradient plate(587, 193, 587, 243);
  plate.setColorAt(0, QColor(0xf2, 0xf0, 0xfa));
  plate.setColorAt(0.5, QColor(0xb8, 0xb4, 0xc8));
  plate.setColorAt(1, QColor(0xe4, 0xe2, 0xee));
  painter.setPen(QPen(QColor(0x1c, 0x1a, 0x24), 1));
  painter.setBrush(plate);
  painter.drawRoundedRect(QRectF(587.5, 193.5, 69, 49), 6, 6);
  painter.setBrush(QColor(4, 4, 6));
  painter.setPen(QPen(QColor(0x2a, 0x2a, 0x30), 1));
  painter.drawRoundedRect(QRectF(594, 198.5, 56, 17.5), 4, 4);
  // The button wells.
  for (const QRectF well : {QRectF(581, 281, 78, 60), QRectF(580, 343, 78, 60),
                            QRectF(580, 407, 78, 60), QRectF(580, 472, 78, 60)}) {
    painter.setPen(QPen(QColor(0x50, 0x4c, 0x64), 1.5));
    // The wells are filled with kWellColour, the same colour ButtonStates uses behind each button.
    painter.setBrush(QColor::fromRgb(kWellColour));
    painter.drawRoundedRect(well.adjusted(-1.5, -1.5, 1.5, 1.5), 7, 7);
  }
}

// The belly: a row of small neon bulbs in the four tube colours.
void DrawBellyBulbs(QPainter& painter, Layers& layers) {
  Steel(painter, {22, 549, 756, 40}, 12);
  const std::array<QColor, 4> colours = {kPink, kCyan, kViolet, kAmber};
  int k = 0;
  // A bulb every 23.5 pixels from x 44 while x stays at most 757 gives 31 bulbs; k cycles the
  // colours pink, cyan, violet, amber.
  for (double x = 44; x <= 757; x += 23.5, ++k) {
    const QColor colour = colours[static_cast<size_t>(k % 4)];
    QPainterPath bulb;
    bulb.addEllipse(QPointF(x, 569), 4.2, 4.2);
    Tube(layers, bulb, colour, 1.6);
    layers.body.setPen(Qt::NoPen);
    layers.body.setBrush(Mix(colour, Qt::white, 0.55));
    // A pale dot over each bulb's tube ring.
    layers.body.drawEllipse(QPointF(x, 569), 2.4, 2.4);
  }
}

// The emblem rests on a velvet pad in the colour it was made to sit on.
void DrawEmblemPad(QPainter& painter) {
  // Steel with no glass; the velvet is drawn inside it instead.
  Steel(painter, {14, 8, 132, 80}, 14, false);
  QRadialGradient velvet(QPointF(70, 45), 70);
  velvet.setColorAt(0, QColor(0xb0, 0x14, 0x20));
  velvet.setColorAt(0.7, QColor(0x86, 0x08, 0x10));
  velvet.setColorAt(1, QColor(0x4a, 0x02, 0x08));
  painter.setPen(QPen(QColor(0, 0, 0), 1));
  painter.setBrush(velvet);
  painter.drawRoundedRect(QRectF(19, 13, 122, 70), 10, 10);
}

void RestoreGameAreas(QImage& cabinet) {
  // Runs after every layer is merged, so no glow, shadow or tube light remains over the status
  // glass or the nine reel boxes.
  QPainter painter(&cabinet);
  art::Smooth(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(3, 3, 3));
  painter.drawRoundedRect(QRectF(art::kStatusGlass), 3, 3);
  // Antialiasing is turned off so the reel boxes get hard pixel edges.
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      painter.fillRect(art::ReelBox(column, row), Qt::white);
}

}  // namespace

QImage Background() {
  // Four images: the wall and steel go in cabinet, and the shadow, light and tube layers start
  // transparent.
  QImage cabinet(kDesignWidth, kDesignHeight, QImage::Format_ARGB32_Premultiplied);
  QImage shadows = art::NewLayer(kDesignWidth, kDesignHeight);
  QImage light = art::NewLayer(kDesignWidth, kDesignHeight);
  QImage tubes = art::NewLayer(kDesignWidth, kDesignHeight);
  {
    // The painters live in this block, so they finish before the layers are merged below.
    QPainter wall(&cabinet), shadow(&shadows), glow(&light), body(&tubes);
    for (QPainter* p : {&wall, &shadow, &glow, &body}) art::Smooth(*p);
    Layers layers{body, glow, shadow};
    DrawBrickWall(wall);
    QLinearGradient frame(0, 0, 0, kDesignHeight);
    frame.setColorAt(0, QColor(0x9a, 0x96, 0xb0));
    frame.setColorAt(0.5, QColor(0x2a, 0x26, 0x3a));
    frame.setColorAt(1, QColor(0x6a, 0x66, 0x80));
    wall.setPen(QPen(QBrush(frame), 7));
    wall.setBrush(Qt::NoBrush);
    wall.drawRoundedRect(QRectF(4.5, 4.5, 791, 591), 16, 16);
    // Order matters: later steel panels and tubes paint over earlier ones on the same layer.
    Steel(wall, {221, 11, 428, 74}, 11);  // the status panel's frame
    Tube(layers, Rounded({225, 15, 420, 66}, 7), kCyan, 2.0);
    Steel(wall, {664, 14, 118, 68}, 14);
    DrawEmblemPad(wall);
    Steel(wall, {139, 89, 522, 94}, 18);
    Tube(layers, Rounded({147, 97, 506, 78}, 12), kViolet, 2.2);
    DrawTitle(layers);
    Steel(wall, {22, 190, 192, 334}, 14);
    Steel(wall, {688, 190, 92, 334}, 14);
    DrawRivets(wall, {22, 190, 192, 334});
    DrawSideSigns(layers);
    DrawReelWindow(wall, layers);
    DrawControls(wall, layers);
    DrawBellyBulbs(wall, layers);
  }
  // Shadows are merged before any light, so the glow layers are added over them.
  art::AddShadow(cabinet, shadows, 2.5);
  // halo is a copy of light whose alpha DestinationIn scales by 140/255, about 0.55. It is merged
  // with a 12.0 spread beside the 3.0 glow of light itself.
  QImage halo = light;
  {
    QPainter dim(&halo);
    dim.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    dim.fillRect(halo.rect(), QColor(0, 0, 0, 140));
  }
  art::AddGlow(cabinet, light, 3.0);
  art::AddGlow(cabinet, halo, 12.0);
  {
    QPainter painter(&cabinet);
    // The tube bodies go on last, over all the light, unchanged by it.
    painter.drawImage(0, 0, tubes);
  }
  RestoreGameAreas(cabinet);
  // Converted to RGB32, dropping the alpha.
  return cabinet.convertToFormat(QImage::Format_RGB32);
}

}  // namespace neon
