// The cabinet front: cabinet.svg for the lacquer, trim and panels, then the lights, the title,
// the payline lamps and the lit medallions painted over it, and finally the areas the game draws
// into made exact again.

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "Layout.h"
#include "Painting.h"
#include "Pictures.h"

namespace art {
namespace {

// ---- Lamps ----------------------------------------------------------------------------------

// A round bulb in a chrome socket; its light goes into `glow` (blurred and added later).
void DrawBulb(QPainter& painter, QPainter& glow, QPointF centre, double radius, QColor colour,
              bool lit) {
  QLinearGradient socket(centre.x(), centre.y() - radius - 2, centre.x(), centre.y() + radius + 2);
  socket.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
  socket.setColorAt(0.5, QColor(0x6a, 0x70, 0x78));
  socket.setColorAt(1, QColor(0xd8, 0xdc, 0xe0));
  painter.setPen(QPen(QColor(0x20, 0x10, 0x10), 0.8));
  painter.setBrush(socket);
  painter.drawEllipse(centre, radius + 1.6, radius + 1.6);

  QRadialGradient bulb(centre - QPointF(radius * 0.25, radius * 0.3), radius * 1.25);
  if (lit) {
    bulb.setColorAt(0, Qt::white);
    bulb.setColorAt(0.4, Mix(colour, Qt::white, 0.3));
    bulb.setColorAt(1, Scaled(colour, 0.92));
  } else {
    bulb.setColorAt(0, Mix(Scaled(colour, 0.45), Qt::white, 0.25));
    bulb.setColorAt(1, Scaled(colour, 0.22));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(bulb);
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(QColor(255, 255, 255, lit ? 230 : 120));
  painter.drawEllipse(centre - QPointF(radius * 0.35, radius * 0.4), radius * 0.28, radius * 0.22);

  if (lit) {
    glow.setPen(Qt::NoPen);
    glow.setBrush(colour);
    glow.drawEllipse(centre, radius * 2.1, radius * 2.1);
  }
}

// A faceted jewel lamp, lit.
void DrawJewel(QPainter& painter, QPainter& glow, QPointF centre, double radius, QColor colour) {
  QLinearGradient bezel(centre.x(), centre.y() - radius - 3, centre.x(), centre.y() + radius + 3);
  bezel.setColorAt(0, QColor(0xff, 0xf5, 0xc0));
  bezel.setColorAt(0.5, QColor(0xa8, 0x6c, 0x04));
  bezel.setColorAt(1, QColor(0xf7, 0xd5, 0x6a));
  painter.setPen(QPen(QColor(0x3a, 0x22, 0x00), 1.0));
  painter.setBrush(bezel);
  painter.drawEllipse(centre, radius + 3, radius + 3);

  QRadialGradient body(centre + QPointF(0, radius * 0.2), radius);
  body.setColorAt(0, Mix(colour, Qt::white, 0.55));
  body.setColorAt(0.6, colour);
  body.setColorAt(1, Scaled(colour, 0.45));
  painter.setPen(QPen(Scaled(colour, 0.35), 0.8));
  painter.setBrush(body);
  painter.drawEllipse(centre, radius, radius);
  // Facets: a ring of spokes.
  painter.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4;
    painter.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.45,
                     centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.95);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 210));
  painter.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 0.3, radius * 0.2);

  QColor halo = colour;
  halo.setAlpha(220);
  glow.setPen(Qt::NoPen);
  glow.setBrush(halo);
  glow.drawEllipse(centre, radius * 1.5, radius * 1.5);
}

void DrawMarqueeLights(QPainter& painter, QPainter& glow) {
  const QColor warm(0xff, 0xe4, 0x90), amber(0xff, 0x9c, 0x18);
  int k = 0;
  for (double x = 166; x <= 634.5; x += 26, ++k) {
    for (double y : {93.0, 179.0}) DrawBulb(painter, glow, {x, y}, 3.6, k % 2 ? amber : warm, true);
  }
  for (double y : {112.0, 136.0, 160.0}) {
    for (double x : {143.0, 657.0})
      DrawBulb(painter, glow, {x, y}, 3.6, static_cast<int>(y) % 2 ? amber : warm, true);
  }
}

void DrawBellyLights(QPainter& painter, QPainter& glow) {
  const std::array<QColor, 3> colours = {QColor(0xff, 0x40, 0x30), QColor(0xff, 0xc0, 0x30),
                                         QColor(0xff, 0xf4, 0xd0)};
  int k = 0;
  for (double x = 46; x <= 756; x += 22.5, ++k) {
    DrawBulb(painter, glow, {x, 569}, 4.2, colours[static_cast<size_t>(k % 3)], k % 4 != 3);
  }
}

// ---- Title ----------------------------------------------------------------------------------

void DrawTitle(QPainter& painter, QPainter& glow, QPainter& shadow) {
  QPainterPath title;
  title.addText(0, 0, Lettering(64), QStringLiteral("Zorvani Slots"));
  const QRectF ink = title.boundingRect();
  const QRectF box(158, 106, 484, 58);
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(box.width() / ink.width(), box.height() / ink.height());
  fit.translate(-ink.center().x(), -ink.center().y());
  title = fit.map(title);

  shadow.setPen(QPen(QColor(0, 0, 0, 230), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  shadow.setBrush(QColor(0, 0, 0, 230));
  shadow.drawPath(title.translated(2.5, 4));

  glow.setPen(QPen(QColor(0xff, 0x90, 0x18, 110), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  glow.setBrush(Qt::NoBrush);
  glow.drawPath(title);

  painter.setPen(QPen(QColor(0x1a, 0x07, 0x00), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(title);
  painter.setPen(QPen(QColor(0x7a, 0x48, 0x00), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(title);

  const QRectF bounds = title.boundingRect();
  QLinearGradient gold(0, bounds.top(), 0, bounds.bottom());
  gold.setColorAt(0, QColor(0xff, 0xfb, 0xd8));
  gold.setColorAt(0.3, QColor(0xff, 0xd8, 0x48));
  gold.setColorAt(0.52, QColor(0xc8, 0x8c, 0x06));
  gold.setColorAt(0.56, QColor(0xe8, 0xb0, 0x24));
  gold.setColorAt(0.85, QColor(0xff, 0xe6, 0x7a));
  gold.setColorAt(1, QColor(0xb0, 0x74, 0x00));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gold);
  painter.drawPath(title);

  // A sheen on the upper half of the letters.
  QPainterPath upper;
  upper.addRect(
      QRectF(bounds.left() - 2, bounds.top() - 2, bounds.width() + 4, bounds.height() * 0.42));
  QLinearGradient sheen(0, bounds.top(), 0, bounds.top() + bounds.height() * 0.42);
  sheen.setColorAt(0, QColor(255, 255, 255, 150));
  sheen.setColorAt(1, QColor(255, 255, 255, 10));
  painter.setBrush(sheen);
  painter.drawPath(title.intersected(upper));
}

// ---- Payline lamps --------------------------------------------------------------------------

QColor LineColour(int line) {
  static const std::array<QColor, 8> kColours = {
      QColor(0xff, 0x34, 0x2c), QColor(0xff, 0xd8, 0x1c), QColor(0x34, 0xe0, 0x44),
      QColor(0x2c, 0x8c, 0xff), QColor(0xff, 0x8c, 0x10), QColor(0xc8, 0x48, 0xff),
      QColor(0x18, 0xe8, 0xe8), QColor(0xff, 0x5c, 0xb4)};
  return kColours[static_cast<size_t>(line - 1)];
}

void DrawPaylineLamps(QPainter& painter, QPainter& glow) {
  for (const zorvani::PaylineLamp& lamp : zorvani::kPaylineLamps) {
    const QColor colour = LineColour(lamp.line);
    const double w = 13, h = 8.5, cut = 5.5;
    const QPolygonF shape({{lamp.x - w, lamp.y},
                           {lamp.x - w + cut, lamp.y - h},
                           {lamp.x + w - cut, lamp.y - h},
                           {lamp.x + w, lamp.y},
                           {lamp.x + w - cut, lamp.y + h},
                           {lamp.x - w + cut, lamp.y + h}});
    QColor halo = colour;
    halo.setAlpha(230);
    glow.setPen(QPen(halo, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    glow.setBrush(halo);
    glow.drawPolygon(shape);

    QRadialGradient light(QPointF(lamp.x, lamp.y - 2), w * 1.1);
    light.setColorAt(0, Mix(colour, Qt::white, 0.45));
    light.setColorAt(0.6, colour);
    light.setColorAt(1, Scaled(colour, 0.6));
    painter.setPen(QPen(QColor(0xe8, 0xea, 0xee), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(light);
    painter.drawPolygon(shape);
    painter.setPen(QPen(Scaled(colour, 0.3), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(shape);

    const QPainterPath number =
        FittedText(QString::number(lamp.line), QRectF(lamp.x - 8, lamp.y - 6, 16, 12), 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x14, 0x08, 0x04));
    painter.drawPath(number);
  }
}

// ---- Medallions -----------------------------------------------------------------------------

// A backlit round glass in a chrome ring, with a reel symbol on it.
void DrawMedallion(QPainter& painter, QPainter& glow, QPointF centre, double radius, int symbol) {
  glow.setPen(Qt::NoPen);
  glow.setBrush(QColor(0xff, 0xc0, 0x50, 120));
  glow.drawEllipse(centre, radius + 3, radius + 3);

  QLinearGradient ring(centre.x(), centre.y() - radius, centre.x(), centre.y() + radius);
  ring.setColorAt(0, QColor(0xff, 0xff, 0xff));
  ring.setColorAt(0.3, QColor(0xa8, 0xae, 0xb6));
  ring.setColorAt(0.5, QColor(0xf0, 0xf2, 0xf4));
  ring.setColorAt(0.62, QColor(0x64, 0x6a, 0x72));
  ring.setColorAt(1, QColor(0xd0, 0xd4, 0xd8));
  painter.setPen(QPen(QColor(0x18, 0x18, 0x1c), 1.2));
  painter.setBrush(ring);
  painter.drawEllipse(centre, radius, radius);

  const double inner = radius - 4.5;
  QRadialGradient lamp(centre - QPointF(0, inner * 0.25), inner * 1.1);
  lamp.setColorAt(0, QColor(0xff, 0xff, 0xf4));
  lamp.setColorAt(0.55, QColor(0xff, 0xf0, 0xc0));
  lamp.setColorAt(1, QColor(0xf0, 0xb0, 0x48));
  painter.setPen(QPen(QColor(0x30, 0x20, 0x10), 1.0));
  painter.setBrush(lamp);
  painter.drawEllipse(centre, inner, inner);
  // Faint rays in the glass.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 200, 90, 46));
  for (int k = 0; k < 12; ++k) {
    const double a0 = k * std::numbers::pi / 6, a1 = a0 + std::numbers::pi / 12;
    painter.drawPolygon(QPolygonF({centre, centre + QPointF(std::cos(a0), std::sin(a0)) * inner,
                                   centre + QPointF(std::cos(a1), std::sin(a1)) * inner}));
  }

  const double height = inner * 2 * 0.86, width = height * kCellShown / kCellSize;
  DrawSymbol(painter, symbol,
             QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height));

  // The glass over it.
  QLinearGradient gloss(centre.x(), centre.y() - inner, centre.x(), centre.y());
  gloss.setColorAt(0, QColor(255, 255, 255, 110));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setBrush(gloss);
  painter.drawEllipse(
      QRectF(centre.x() - inner * 0.8, centre.y() - inner * 0.95, inner * 1.6, inner * 1.0));
}

// Rays of light fanning out from behind the medallions across a side glass.
void DrawRays(QPainter& painter, const QRectF& glass, QPointF centre, double reach) {
  painter.save();
  QPainterPath clip;
  clip.addRoundedRect(glass, 9, 9);
  painter.setClipPath(clip);
  QRadialGradient fade(centre, reach);
  fade.setColorAt(0, QColor(0xff, 0xc8, 0x50, 90));
  fade.setColorAt(1, QColor(0xff, 0xa0, 0x30, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fade);
  constexpr int kRays = 28;
  for (int k = 0; k < kRays; ++k) {
    const double a0 = 2 * std::numbers::pi * k / kRays, a1 = a0 + std::numbers::pi / kRays;
    painter.drawPolygon(QPolygonF({centre, centre + QPointF(std::cos(a0), std::sin(a0)) * reach,
                                   centre + QPointF(std::cos(a1), std::sin(a1)) * reach}));
  }
  painter.restore();
}

void DrawMedallions(QPainter& painter, QPainter& glow) {
  DrawRays(painter, {29, 197, 178, 320}, {118, 357}, 190);
  DrawRays(painter, {695, 197, 78, 320}, {734, 357}, 170);
  constexpr int kSeven = 0, kTripleBar = 1, kMelon = 4, kBell = 5, kOrange = 6, kGrapes = 7,
                kCherries = 9;
  const int left[3] = {kSeven, kBell, kCherries};
  for (int i = 0; i < 3; ++i) DrawMedallion(painter, glow, {118, 262.0 + 95 * i}, 44, left[i]);
  const int right[4] = {kOrange, kTripleBar, kMelon, kGrapes};
  for (int i = 0; i < 4; ++i) DrawMedallion(painter, glow, {734, 237.0 + 80 * i}, 34, right[i]);
}

// Everything over the cabinet body: its strokes into `painter`, the light of its lamps into
// `glow`, the shadows of the lettering into `shadow`.
void DrawFittings(QPainter& painter, QPainter& glow, QPainter& shadow) {
  DrawTitle(painter, glow, shadow);
  DrawMarqueeLights(painter, glow);
  DrawBellyLights(painter, glow);
  DrawPaylineLamps(painter, glow);
  DrawMedallions(painter, glow);
  const std::array<QColor, 3> jewels = {QColor(0xff, 0x2a, 0x20), QColor(0xff, 0xc8, 0x20),
                                        QColor(0x30, 0xd8, 0x40)};
  for (size_t i = 0; i < jewels.size(); ++i)
    DrawJewel(painter, glow, {692.0 + 31 * static_cast<double>(i), 48}, 10, jewels[i]);
}

// ---- The areas the game draws into ----------------------------------------------------------

void RestoreGameAreas(QImage& cabinet, int cabinetWidth) {
  QPainter painter(&cabinet);
  Smooth(painter);
  MapDesignTo(painter, QSize(kDesignWidth, kDesignHeight), cabinet.size());
  // The status glass stays plain so the game's black fills and white labels sit on it cleanly.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(3, 3, 3));
  painter.drawRoundedRect(QRectF(kStatusGlass), 3, 3);
  // The reel boxes: exactly white, exactly on the pixels where the game draws its cells (which
  // it places through ScreenScale: origin, pitch and size each scaled on their own).
  painter.resetTransform();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const zorvani::ScreenScale scale(cabinetWidth);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.fillRect(QRect(scale(kReelOriginX) + column * scale(kCellPitch),
                             scale(kReelOriginY) + row * scale(kCellPitch),
                             scale(kCellSize) - scale(kCellSize - kCellShown), scale(kCellSize)),
                       Qt::white);
    }
  }
}

}  // namespace

QImage Background(int cabinetWidth) {
  // Four layers, bottom to top: the cabinet body; soft shadows; the light the lamps throw on
  // their surroundings (added); the lamps, lettering and medallions themselves. The soft layers
  // are drawn and blurred at the design size whatever the cabinet's (every blur here is at least
  // two design pixels wide, so enlarging them afterwards shows no steps); the fittings are drawn
  // in a second pass straight onto the cabinet once the soft layers lie on it. So a large cabinet
  // never needs a second picture of its own size while it is drawn.
  const QSize design(kDesignWidth, kDesignHeight);
  const QSize size = ScaledSize(design, cabinetWidth);
  QImage cabinet(size, QImage::Format_ARGB32_Premultiplied);
  cabinet.fill(Qt::black);
  QImage shadows = NewLayer(design.width(), design.height());
  QImage light = NewLayer(design.width(), design.height());
  // Where a pass sends what it does not keep: one pixel, so nothing is rasterised beyond it.
  std::array<QImage, 2> sinks = {NewLayer(1, 1), NewLayer(1, 1)};
  {
    QPainter body(&cabinet), shadow(&shadows), glow(&light), discard(&sinks[0]);
    for (QPainter* p : {&body, &shadow, &glow, &discard}) Smooth(*p);
    MapDesignTo(body, design, size);
    DrawSvg(body, QStringLiteral("cabinet"), QRectF(0, 0, kDesignWidth, kDesignHeight));
    DrawFittings(discard, glow, shadow);
  }
  AddShadow(cabinet, std::move(shadows), 3.0);
  // Light spills softly around every lamp, with a wider, fainter halo beyond.
  AddGlow(cabinet, light, 2.2);
  {
    QPainter dim(&light);
    dim.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    dim.fillRect(light.rect(), QColor(0, 0, 0, 110));
  }
  AddGlow(cabinet, std::move(light), 8.0);
  {
    QPainter painter(&cabinet), discardGlow(&sinks[0]), discardShadow(&sinks[1]);
    Smooth(painter);
    MapDesignTo(painter, design, size);
    DrawFittings(painter, discardGlow, discardShadow);
  }
  RestoreGameAreas(cabinet, cabinetWidth);
  return std::move(cabinet).convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
