#pragma once
// Neon tubes for the neon cabinet: the tube colours, and a tube drawn along any path into the
// three layers of the cabinet picture (the glass, the light it throws, the shadow it casts).

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace neon {

inline const QColor kPink(0xff, 0x3f, 0xbf), kCyan(0x16, 0xd8, 0xf0), kViolet(0x9d, 0x4d, 0xff),
    kLime(0x5c, 0xf2, 0x2a), kAmber(0xff, 0xb0, 0x20);

struct Layers {
  QPainter& body;
  QPainter& glow;
  QPainter& shadow;
};

void Tube(Layers& layers, const QPainterPath& path, const QColor& colour, double width);
QPainterPath Rounded(const QRectF& box, double radius);

// The signs: the title marquee, and the cocktail, seven, LUCKY, SLOTS and OPEN signs.
void DrawTitle(Layers& layers);
void DrawSideSigns(Layers& layers);

}  // namespace neon
