// sponsorgen: draws the sponsor window's pictures into the folder given as its one argument.
//   banner.png            600 x 75, the sponsor's logo and slogan, and the printer-maker tiles
//                         (the build turns it into banner.gif)
//   cartridge_black.png   100 x 100, a black ink cartridge in front of its box
//   cartridge_colour.png  100 x 100, a colour ink cartridge in front of its box
// The maker tiles are plain lettering in one style, and they sit exactly on the areas the window
// answers clicks in: x 263-355, 355-451, 451-538; y 27-50 and 50-74.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdio>

#include "ImageFiles.h"
#include "Painting.h"

namespace {

const QColor kInkBlue(0x12, 0x3a, 0x8c);
const QColor kFernGreen(0x1f, 0x8a, 0x3c);
const QColor kSaleRed(0xd0, 0x1c, 0x1c);

// A drop of ink with a fern frond growing out of it: the sponsor's mark.
void DrawMark(QPainter& painter, const QRectF& box) {
  const double w = box.width(), h = box.height();
  QPainterPath drop;
  drop.moveTo(box.left() + w * 0.5, box.top());
  drop.cubicTo(box.left() + w * 0.62, box.top() + h * 0.28, box.right(), box.top() + h * 0.5,
               box.right(), box.top() + h * 0.68);
  drop.cubicTo(box.right(), box.top() + h * 0.88, box.left() + w * 0.76, box.bottom(),
               box.left() + w * 0.5, box.bottom());
  drop.cubicTo(box.left() + w * 0.24, box.bottom(), box.left(), box.top() + h * 0.88, box.left(),
               box.top() + h * 0.68);
  drop.cubicTo(box.left(), box.top() + h * 0.5, box.left() + w * 0.38, box.top() + h * 0.28,
               box.left() + w * 0.5, box.top());
  QRadialGradient ink(box.left() + w * 0.38, box.top() + h * 0.55, w * 0.7);
  ink.setColorAt(0, kInkBlue.lighter(170));
  ink.setColorAt(1, kInkBlue.darker(130));
  painter.fillPath(drop, ink);

  // The frond: a curved stem with leaflets on both sides, in white over the drop.
  painter.save();
  painter.setClipPath(drop);
  QPen stem(Qt::white, w * 0.06, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(stem);
  const QPointF base(box.left() + w * 0.5, box.bottom() - h * 0.08);
  const QPointF tip(box.left() + w * 0.56, box.top() + h * 0.36);
  QPainterPath stemPath(base);
  stemPath.quadTo(QPointF(box.left() + w * 0.42, box.top() + h * 0.6), tip);
  painter.drawPath(stemPath);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xd8, 0xf5, 0xdc));
  for (int i = 1; i <= 5; ++i) {
    const double t = i / 6.0;
    const QPointF at = stemPath.pointAtPercent(t);
    const double size = w * (0.2 - 0.025 * i);
    for (const int side : {-1, 1}) {
      painter.save();
      painter.translate(at);
      painter.rotate(side * (60 - 4 * i));
      painter.drawEllipse(QRectF(-size * 0.22, -size, size * 0.44, size));
      painter.restore();
    }
  }
  painter.restore();
}

QImage Banner() {
  QImage image(600, 75, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  art::Smooth(painter);

  // Background: white fading into a pale blue at the right, with a fern-green rule at the foot.
  QLinearGradient sky(0, 0, 600, 0);
  sky.setColorAt(0, Qt::white);
  sky.setColorAt(0.42, Qt::white);
  sky.setColorAt(1, QColor(0xe4, 0xee, 0xfb));
  painter.fillRect(image.rect(), sky);
  painter.fillRect(QRect(0, 73, 600, 2), kFernGreen);

  // The sponsor: mark, name and slogan.
  DrawMark(painter, QRectF(8, 6, 42, 58));
  painter.setPen(kInkBlue);
  QFont name = art::Lettering(34);
  name.setItalic(true);
  name.setLetterSpacing(QFont::AbsoluteSpacing, -1);
  painter.setFont(name);
  painter.drawText(QRectF(56, 0, 200, 44), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("Inkfern"));
  painter.setPen(kFernGreen);
  painter.setFont(art::Lettering(12));
  painter.drawText(QRectF(58, 44, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Fresh ink. Small prices."));
  painter.setPen(QColor(0x55, 0x55, 0x55));
  painter.setFont(art::Lettering(10, false));
  painter.drawText(QRectF(58, 58, 200, 13), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Cartridges for every inkjet"));

  // The invitation above the tiles.
  painter.setPen(kInkBlue);
  painter.setFont(art::Lettering(13));
  painter.drawText(QRectF(263, 3, 275, 22), Qt::AlignCenter,
                   QStringLiteral("Select your printer type:"));

  // Two rows of maker tiles on the clickable areas.
  struct Tile {
    QRect area;
    const char* caption;
  };
  const std::array<Tile, 6> tiles{{
      {{263, 27, 92, 23}, "Canon"},
      {{355, 27, 96, 23}, "Compaq"},
      {{451, 27, 87, 23}, "Epson"},
      {{263, 50, 92, 24}, "HP"},
      {{355, 50, 96, 24}, "Lexmark"},
      {{451, 50, 87, 24}, "OTHER"},
  }};
  for (const Tile& tile : tiles) {
    const QRectF face = QRectF(tile.area).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool other = QString::fromLatin1(tile.caption) == QStringLiteral("OTHER");
    QLinearGradient shine(face.topLeft(), face.bottomLeft());
    shine.setColorAt(0, other ? QColor(0xff, 0xf2, 0xb0) : Qt::white);
    shine.setColorAt(1, other ? QColor(0xf5, 0xc8, 0x3a) : QColor(0xdc, 0xe4, 0xf0));
    painter.setPen(QPen(QColor(0x7d, 0x8c, 0xa8), 1));
    painter.setBrush(shine);
    painter.drawRoundedRect(face, 4, 4);
    painter.setPen(other ? kSaleRed : QColor(0x22, 0x2a, 0x3a));
    painter.setFont(art::Lettering(13));
    painter.drawText(face, Qt::AlignCenter, QString::fromLatin1(tile.caption));
  }

  // At the far right, a price flash pointing at the tiles.
  QPainterPath burst;
  const QPointF centre(569.5, 40);
  for (int i = 0; i < 24; ++i) {
    const double radius = (i % 2 == 0) ? 29 : 23;
    const double angle = i * 3.14159265358979 / 12;
    const QPointF point(centre.x() + radius * std::cos(angle) * 0.98,
                        centre.y() + radius * std::sin(angle) * 1.15);
    if (i == 0) {
      burst.moveTo(point);
    } else {
      burst.lineTo(point);
    }
  }
  burst.closeSubpath();
  painter.setPen(QPen(kSaleRed.darker(130), 1));
  painter.setBrush(kSaleRed);
  painter.drawPath(burst);
  painter.setPen(Qt::white);
  painter.setFont(art::Lettering(10));
  painter.drawText(QRectF(543, 24, 53, 14), Qt::AlignCenter, QStringLiteral("SAVE"));
  painter.setFont(art::Lettering(14));
  painter.drawText(QRectF(543, 36, 53, 18), Qt::AlignCenter, QStringLiteral("80%"));
  painter.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

// The cartridge box: a carton standing behind the cartridge, seen a little from the side.
void DrawBox(QPainter& painter, const QColor& band) {
  const QRectF front(34, 10, 56, 74);
  QPainterPath side;
  side.moveTo(front.topRight());
  side.lineTo(front.right() + 8, front.top() - 6);
  side.lineTo(front.right() + 8, front.bottom() - 6);
  side.lineTo(front.bottomRight());
  side.closeSubpath();
  QPainterPath top;
  top.moveTo(front.topLeft());
  top.lineTo(front.left() + 8, front.top() - 6);
  top.lineTo(front.right() + 8, front.top() - 6);
  top.lineTo(front.topRight());
  top.closeSubpath();
  painter.setPen(QPen(QColor(0x5a, 0x6e, 0x90), 0.8));
  painter.setBrush(QColor(0xc9, 0xd6, 0xec));
  painter.drawPath(side);
  painter.setBrush(QColor(0xee, 0xf3, 0xfb));
  painter.drawPath(top);
  QLinearGradient face(front.topLeft(), front.topRight());
  face.setColorAt(0, Qt::white);
  face.setColorAt(1, QColor(0xe6, 0xed, 0xf8));
  painter.setBrush(face);
  painter.drawRect(front);
  painter.fillRect(QRectF(front.left(), front.top() + 30, front.width(), 14), band);
  DrawMark(painter, QRectF(front.left() + 5, front.top() + 6, 13, 18));
  // The brand name, shrunk to fit beside the mark.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInkBlue);
  painter.drawPath(art::FittedText(QStringLiteral("Inkfern"),
                                   QRectF(front.left() + 19, front.top() + 8, 34, 14), 11));
}

// The cartridge: a plastic body with a label, the print head's contacts and its nozzle plate.
void DrawCartridge(QPainter& painter, bool colour) {
  const QRectF body(10, 38, 40, 52);
  QLinearGradient plastic(body.topLeft(), body.topRight());
  const QColor base = colour ? QColor(0x9c, 0xa3, 0xad) : QColor(0x2a, 0x2c, 0x31);
  plastic.setColorAt(0, base.lighter(135));
  plastic.setColorAt(0.45, base);
  plastic.setColorAt(1, base.darker(150));
  QPainterPath shape;
  shape.addRoundedRect(body, 4, 4);
  painter.setPen(QPen(base.darker(220), 1));
  painter.setBrush(plastic);
  painter.drawPath(shape);
  // The grip on the top and the nozzle plate at the foot.
  painter.setBrush(base.darker(130));
  painter.drawRoundedRect(QRectF(body.left() + 6, body.top() - 5, 28, 7), 2, 2);
  painter.setBrush(QColor(0xc8, 0xa2, 0x4c));
  painter.drawRect(QRectF(body.left() + 12, body.bottom() - 5, 16, 4));
  // The label.
  const QRectF label(body.left() + 4, body.top() + 8, body.width() - 8, 28);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(label, 2, 2);
  if (colour) {
    const std::array<QColor, 3> inks{QColor(0x00, 0xae, 0xef), QColor(0xec, 0x00, 0x8c),
                                     QColor(0xff, 0xe1, 0x00)};
    for (int i = 0; i < 3; ++i) {
      painter.setBrush(inks[static_cast<size_t>(i)]);
      painter.drawEllipse(QRectF(label.left() + 3 + i * 10.5, label.top() + 4, 9, 9));
    }
  } else {
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(label.left() + 3, label.top() + 4, label.width() - 6, 9));
  }
  painter.setPen(kInkBlue);
  painter.setFont(art::Lettering(7));
  painter.drawText(QRectF(label.left(), label.top() + 15, label.width(), 11), Qt::AlignCenter,
                   colour ? QStringLiteral("COLOR") : QStringLiteral("BLACK"));
}

QImage Product(bool colour) {
  QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  art::Smooth(painter);
  // A soft floor shadow under both.
  QRadialGradient floor(QPointF(52, 92), 46);
  floor.setColorAt(0, QColor(0, 0, 0, 70));
  floor.setColorAt(1, QColor(0, 0, 0, 0));
  painter.save();
  painter.scale(1, 0.18);
  painter.fillRect(QRectF(0, 92 / 0.18 - 60, 100, 120), floor);
  painter.restore();
  DrawBox(painter, colour ? QColor(0xec, 0x00, 0x8c) : QColor(0x26, 0x26, 0x26));
  DrawCartridge(painter, colour);
  painter.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

void Save(const QImage& image, const QString& path) {
  if (!image.save(path, "PNG")) art::Fail(QStringLiteral("cannot write %1").arg(path));
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sponsorgen <output folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  Save(Banner(), out.filePath(QStringLiteral("banner.png")));
  Save(Product(false), out.filePath(QStringLiteral("cartridge_black.png")));
  Save(Product(true), out.filePath(QStringLiteral("cartridge_colour.png")));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return art::RunArtTool("sponsorgen", argc, argv, Run);
}
